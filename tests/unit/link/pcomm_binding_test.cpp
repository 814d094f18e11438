#include <gtest/gtest.h>

#include <string>

#include "link/pcomm_api.h"

namespace {

using serial::PcommBindingError;

// The message of the error a call throws, or "" when it throws none.
template <typename Call>
std::string bindingErrorOf(Call call) {
    try {
        call();
    } catch (const PcommBindingError& e) {
        return e.what();
    }
    return {};
}

TEST(PcommBinding, MissingLibraryFailsAtFirstCallNamingTheFile) {
    auto api = serial::makeLibraryPcomm("libpcomm_not_there.so");  // construction loads nothing
    for (int attempt = 0; attempt < 2;
         ++attempt) {  // and a failed load is not remembered as success
        const std::string what = bindingErrorOf([&] { api->sio_close(1); });
        EXPECT_NE(what.find("libpcomm_not_there.so"), std::string::npos) << what;
    }
}

TEST(PcommBinding, RoutinesAreFoundOneByOneBesideTheProgram) {
    auto api = serial::makeLibraryPcomm("libpcomm_partial_fixture.so");
    EXPECT_EQ(api->sio_open(7), 0);
    EXPECT_EQ(api->sio_open(8), -1);
    EXPECT_EQ(api->sio_getbaud(7), 4800);

    const std::string what = bindingErrorOf([&] {
        unsigned char buf[4];
        api->sio_read(7, buf, 4);
    });
    EXPECT_NE(what.find("sio_read"), std::string::npos) << what;
    EXPECT_NE(what.find("libpcomm_partial_fixture.so"), std::string::npos) << what;
    // A missing routine leaves the ones found working.
    EXPECT_EQ(api->sio_open(7), 0);
}

TEST(PcommBinding, SystemBindingLoadsLibpcommBesideTheProgram) {
    // The test program's folder is not on the library path: loading works
    // only through the lookup beside the executable. Whether the library
    // already holds sio_close or not, the error (if any) names the routine.
    const std::string what = bindingErrorOf([] { serial::systemPcomm().sio_close(1000); });
    if (!what.empty()) {
        EXPECT_EQ(what.find("cannot load"), std::string::npos) << what;
        EXPECT_NE(what.find("sio_close"), std::string::npos) << what;
    }
}

}  // namespace
