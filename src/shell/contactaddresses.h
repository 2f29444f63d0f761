#pragma once

#include <QString>

// Where learners ask for new versions, write to the programmer, and find the program on the web.
namespace contactAddresses {
inline QString updates()
{
    return QStringLiteral("updates@lexomand.org");
}
inline QString contact()
{
    return QStringLiteral("bastel.quorrin@lexomand.org");
}
inline QString web()
{
    return QStringLiteral("https://www.lexomand.org");
}
} // namespace contactAddresses
