#pragma once

#include <cstddef>

// Asks the system to back a large block of memory, about to be filled from its start, with large pages
// where it can: filling a block of tens of megabytes then takes a few hundred page faults instead of tens
// of thousands, which on a virtual machine cost several microseconds each. Only a hint: nothing changes
// where the system has no such pages, and small blocks are left alone.
void adviseLargePages(void* block, std::size_t bytes);
