// Each program's window against the module its edition serves: the station
// address, one of the registers the legacy map moves, read and set over
// libpcomm.
#include <string>

#include "apps/editions/editions.h"
#include "listed_editions.h"
#include "support/console_session.h"

namespace console::e2e {
namespace {

using tq8test::ListedEdition;

class EditionE2E : public ConsoleSession, public ::testing::WithParamInterface<ListedEdition> {
  protected:
    void SetUp() override {
        useEdition(apps::profileNamed(GetParam().name));
        ASSERT_NO_FATAL_FAILURE(start(GetParam().simArgs));
        ASSERT_NO_FATAL_FAILURE(type("Slaveaddr", "1"));
    }

    // The station register's address on the edition's map, as frame text.
    std::string stationRegister() const {
        return GetParam().name == "tq8r_console" ? "00 01" : "00 1E";
    }
};

TEST_P(EditionE2E, StationAddressReadAndSetOnTheEditionsMap) {
    ASSERT_TRUE(pressAndSend("Command20", withCrc("01 03 " + stationRegister() + " 00 01")));
    ASSERT_TRUE(showsText("fhGPRSaddr", "1"));

    ASSERT_NO_FATAL_FAILURE(type("fhGPRSaddr", "7"));
    const std::string write = withCrc("01 06 " + stationRegister() + " 00 07");
    ASSERT_TRUE(pressAndSend("Command21", write));
    ASSERT_TRUE(decoded(write)) << "the module echoes the write";
    EXPECT_EQ(sim().get("station"), 7);

    // Stored now, in force from the next power-up: station 1 still answers.
    ASSERT_NO_FATAL_FAILURE(type("fhGPRSaddr", "0"));
    ASSERT_TRUE(pressAndSend("Command20", withCrc("01 03 " + stationRegister() + " 00 01")));
    EXPECT_TRUE(showsText("fhGPRSaddr", "7"));
    EXPECT_TRUE(boxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionE2E, ::testing::ValuesIn(tq8test::listedEditions()),
                         tq8test::EditionTestName());

}  // namespace
}  // namespace console::e2e
