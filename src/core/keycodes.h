#pragma once

// Key handlers take a key as a virtual-key code and the modifiers as a mask, as the list editors, the
// drill and the finders have always done. Letters give their capital's code, digits their own.
namespace keycodes {
inline constexpr int vkBack = 8;
inline constexpr int vkTab = 9;
inline constexpr int vkReturn = 13;
inline constexpr int vkShift = 16;
inline constexpr int vkControl = 17;
inline constexpr int vkMenu = 18; // Alt
inline constexpr int vkEscape = 27;
inline constexpr int vkSpace = 32;
inline constexpr int vkPrior = 33;
inline constexpr int vkNext = 34;
inline constexpr int vkEnd = 35;
inline constexpr int vkHome = 36;
inline constexpr int vkLeft = 37;
inline constexpr int vkUp = 38;
inline constexpr int vkRight = 39;
inline constexpr int vkDown = 40;
inline constexpr int vkDelete = 46;
inline constexpr int vk0 = 48;
inline constexpr int vk9 = 57;
inline constexpr int vkA = 65;
inline constexpr int vkO = 79;
inline constexpr int vkS = 83;
inline constexpr int vkU = 85;
inline constexpr int vkX = 88;
inline constexpr int vkZ = 90;

inline constexpr int noModifier = 0;
inline constexpr int shiftMask = 1;
inline constexpr int ctrlMask = 2;
inline constexpr int altMask = 4;
} // namespace keycodes
