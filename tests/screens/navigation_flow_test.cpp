// The student's whole flow (tests/scripts/student_flow.txt) through the script
// driver on the real scenes and the shipped bank: every answer as expected.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/app_setup.h"
#include "platform/host/headless_host.h"
#include "platform/host/script_driver.h"

namespace {
std::string readFile(const std::string& relative) {
    std::ifstream in(std::string(OVELTA_TEST_DATA) + "/" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST(NavigationFlow, AStudentsWayThroughTheAppGivesTheExpectedAnswers) {
    ovelta::InstallApp();
    std::stringstream in(readFile("scripts/student_flow.txt")), out;
    ASSERT_FALSE(in.str().empty());
    {
        ov::HeadlessHost host({.draw = false});
        ov::ScriptDriver driver(host, out);
        ASSERT_EQ(driver.Run(in), 0) << out.str();
    }
    EXPECT_EQ(out.str(), readFile("scripts/student_flow.expected"));
}
