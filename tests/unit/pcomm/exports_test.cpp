// The shared library shows the eleven routines by name, and nothing of its insides.
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

TEST(LibraryExports, ElevenRoutinesByNameOnly) {
    void* lib = dlopen(PCOMM_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    for (const char* name :
         {"sio_open", "sio_close", "sio_ioctl", "sio_flowctrl", "sio_DTR", "sio_RTS", "sio_read",
          "sio_write", "sio_getbaud", "sio_GetWriteTimeouts", "sio_SetWriteTimeouts"}) {
        EXPECT_NE(dlsym(lib, name), nullptr) << name;
    }
    // pcomm::fixedDevicePath(int)
    EXPECT_EQ(dlsym(lib, "_ZN5pcomm15fixedDevicePathEi"), nullptr);
    dlclose(lib);
}

}  // namespace
