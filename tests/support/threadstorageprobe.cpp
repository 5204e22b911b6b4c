// A module loaded at run time whose thread-local block the C library allocates, with
// malloc, for each thread on its first use: the storage the GL drivers and their code
// generators keep.

#include <cstdlib>

namespace {

// 48 bytes: the sanitizer's allocator puts such blocks 16 bytes past 64-byte boundaries.
struct Block {
    void* held;
    char rest[40];
};

thread_local Block block;

} // namespace

// The block of the calling thread, which holds the only pointer to an allocation.
extern "C" __attribute__((visibility("default"))) void* nvThreadStorageProbe()
{
    if (!block.held)
        block.held = std::malloc(64);
    return &block;
}

extern "C" __attribute__((visibility("default"))) void nvThreadStorageRelease()
{
    std::free(block.held);
    block.held = nullptr;
}
