// Loaded into a program before it starts (LD_PRELOAD): as the program puts
// its first image to a window, writes the processor seconds its threads have
// spent so far to the file FIRST_IMAGE_REPORT names, and ends it there.
// Processor time moves far less than the clock's time when the machine is
// shared; ending at the image leaves out what the program does after it.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" {

struct xcb_connection_t;
struct xcb_void_cookie_t {
    unsigned int sequence;
};
int xcb_flush(xcb_connection_t* connection);

}

namespace {

[[noreturn]] void Report(xcb_connection_t* connection)
{
    xcb_flush(connection);
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    if (const char* name = std::getenv("FIRST_IMAGE_REPORT")) {
        if (std::FILE* report = std::fopen(name, "a")) {
            std::fprintf(report, "%.4f\n", static_cast<double>(spent.tv_sec) + spent.tv_nsec / 1e9);
            std::fclose(report);
        }
    }
    _exit(0);
}

template <typename Function>
Function Real(const char* library, const char* name)
{
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    return reinterpret_cast<Function>(dlsym(handle != nullptr ? handle : RTLD_NEXT, name));
}

}  // namespace

extern "C" {

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, uint32_t drawable, uint32_t gc, uint16_t totalWidth,
                                    uint16_t totalHeight, uint16_t srcX, uint16_t srcY, uint16_t srcWidth,
                                    uint16_t srcHeight, int16_t dstX, int16_t dstY, uint8_t depth, uint8_t format,
                                    uint8_t sendEvent, uint32_t shmseg, uint32_t offset)
{
    using Function = xcb_void_cookie_t (*)(xcb_connection_t*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t,
                                           uint16_t, uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t,
                                           uint8_t, uint32_t, uint32_t);
    Real<Function>("libxcb-shm.so.0", "xcb_shm_put_image")(c, drawable, gc, totalWidth, totalHeight, srcX, srcY,
                                                           srcWidth, srcHeight, dstX, dstY, depth, format,
                                                           sendEvent, shmseg, offset);
    Report(c);
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, uint32_t drawable, uint32_t gc, uint16_t width,
                                uint16_t height, int16_t dstX, int16_t dstY, uint8_t leftPad, uint8_t depth,
                                uint32_t length, const uint8_t* data)
{
    using Function = xcb_void_cookie_t (*)(xcb_connection_t*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t,
                                           int16_t, int16_t, uint8_t, uint8_t, uint32_t, const uint8_t*);
    Real<Function>("libxcb.so.1", "xcb_put_image")(c, format, drawable, gc, width, height, dstX, dstY, leftPad,
                                                   depth, length, data);
    Report(c);
}

}
