#pragma once

#include <cstddef>

// Asks the system to back a large block of memory, about to be filled from its start, with large pages
// where it can: filling a block of tens of megabytes then takes a few hundred page faults instead of tens
// of thousands, which on a virtual machine cost several microseconds each. Only a hint: nothing changes
// where the system has no such pages, and small blocks are left alone.
void adviseLargePages(void* block, std::size_t bytes);

// Hands the memory the allocator keeps free back to the system, after a window that held a large list has
// gone: the freed blocks of its many small allocations otherwise stay with the process. Takes a few
// milliseconds; nothing where the allocator cannot do it.
void releaseFreedMemory();
