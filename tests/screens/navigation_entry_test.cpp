// The entry screen's tap: hint swapped for the loading panel, the main menu asked
// for 2 real seconds after each press; taps elsewhere load nothing.
#include "navigation_fixture.h"
#include "platform/engine/engine.h"

using namespace navigation_testing;

TEST_F(NavigationTest, ATapOnTheEntryScreenAsksForTheMainMenuTwoSecondsLater) {
    ov::HeadlessHost& h = Host(1080, 2340);
    h.Start();
    Drain();
    h.TimeScale(0);
    h.TapAt(540, 1000);
    EXPECT_FALSE(h.Shown("LoadGiris.tapScreenText"));
    EXPECT_TRUE(h.Shown("LoadGiris.loadingPanel"));
    h.Wait(1.9);
    EXPECT_TRUE(Requests().empty());
    h.Wait(0.15);
    EXPECT_EQ(Requests(), std::vector<std::string>{"HazirlikScene4"});
    h.Frames(2);
    EXPECT_EQ(h.Scene(), "HazirlikScene4");
}

// Each press starts one more routine. Two presses 0.5 s apart: both wait, the
// first asks at 2 s and its screen change ends the second with the entry screen.
TEST_F(NavigationTest, EveryPressStartsItsOwnRoutine) {
    ov::HeadlessHost& h = Host();
    h.Start();
    Drain();
    size_t before = ov::Engine::Get().routineCount();
    h.TapAt(540, 1000);
    h.Wait(0.5);
    h.TapAt(540, 1000);
    EXPECT_EQ(ov::Engine::Get().routineCount(), before + 2);
    h.Wait(1.4);
    EXPECT_TRUE(Requests().empty());
    h.Wait(0.15);
    EXPECT_EQ(Requests(), std::vector<std::string>{"HazirlikScene1"});
}

// Presses close enough that the second routine asks before the first request's
// background load has replaced the entry screen: the main menu is asked twice.
TEST_F(NavigationTest, TwoPressesAskTwice) {
    ov::HeadlessHost& h = Host();
    h.Start();
    Drain();
    h.TapAt(540, 1000);
    h.TapAt(540, 1000);
    h.Wait(2.1);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"HazirlikScene1", "HazirlikScene1"}));
}

TEST_F(NavigationTest, ATapOnTheMainMenuLoadsNothing) {
    ov::HeadlessHost& h = Menu();
    h.TapAt(540, 1900);   // the banner room, away from every button
    h.TapAt(540, 180);
    h.Wait(3);
    EXPECT_TRUE(Requests().empty());
}
