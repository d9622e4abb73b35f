/*
 * Drives the coin ledger, the wallet behind Currency, the build flavours, the counter on screen
 * and the arrow-key coin test, all through one fixture. Balances are kept in the stored
 * preferences, so a test can change them, call Restart for a new engine over the same values, and
 * read them back. Component fields are filled in the callback given to Spawn, and what follows is
 * checked after some frames or simulated seconds.
 */
#include <climits>

#include "platform/engine/input.h"
#include "platform/ui/widgets.h"
#include "tests/support/ui_test.h"
#include "toolkit/currency/cointest.h"
#include "toolkit/currency/currency_tracker.h"
#include "toolkit/debug/special_build_manager.h"

namespace {

using enum CurrencyType;
using enum SpecialBuildManager::BuildType;

class CurrencyTest : public UiTest {
 protected:
  // The type is set inside the Spawn callback rather than on the returned reference. That
  // reference is false when another manager already holds the place.
  Ref<SpecialBuildManager> SpawnFlavour(SpecialBuildManager::BuildType type) {
    return Spawn<SpecialBuildManager>([=](SpecialBuildManager& build) { build.buildType = type; });
  }
};

TEST_F(CurrencyTest, ALedgerRefusesDebtAndOverflow) {
  CurrencyManager<Coins> ledger;
  int changes = 0;
  ledger.EnsureInit(Coins::Coin1, 30);
  // This second amount has to be ignored: from 99 the first change below, -31, would be accepted.
  ledger.EnsureInit(Coins::Coin1, 99);
  ledger.AddListner_BalanceChanged(Coins::Coin1, [&] { ++changes; });
  EXPECT_FALSE(prefs::HasKey("BALANCE_Coins_Coin1"));

  // The running balance goes 30, 0, 0, INT_MAX over the accepted changes. Refused are 30 - 31 =
  // -1, then -1 and INT_MIN from 0, and at last 1 on top of INT_MAX, which would overflow.
  const std::pair<int, bool> cases[] = {{-31, false},     {-30, true},     {-1, false}, {0, true},
                                        {INT_MIN, false}, {INT_MAX, true}, {1, false}};
  for (const auto& [change, isValid] : cases) {
    EXPECT_EQ(ledger.ChangeBy(Coins::Coin1, change), isValid) << change;
  }
  // The accepted change of 0 notifies the listener as well, while refused ones stay silent.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(prefs::GetInt("BALANCE_Coins_Coin1"), INT_MAX);
}

TEST_F(CurrencyTest, TheStoredWalletWinsOverALaterBonus) {
  // Without a flavour the wallet starts at 100, so 90 is stored before the QA flavour appears with
  // its bonus.
  Currency::Transaction(CASH, -10);
  Restart();
  SpawnFlavour(MERROW_QA);
  EXPECT_EQ(Currency::Balance(CASH), 90);
  EXPECT_EQ(Currency::Balance(LVL), 1);
  EXPECT_EQ(Currency::Balance(XP), 0);
}

TEST_F(CurrencyTest, TheFlavourDecidesTheFlagsTheBonusAndWhetherSpendingCounts) {
  // The value 12 matches none of the three named flavours and has to behave like PRODUCTION.
  for (const auto type : {PRODUCTION, MERROW_MARKETING, MERROW_QA, SpecialBuildManager::BuildType{12}}) {
    const bool isSpecial = type == MERROW_MARKETING || type == MERROW_QA;
    // Without this the wallet stored in the previous round would win over the starting amount of
    // the next flavour.
    prefs::DeleteAll();
    Restart();
    SpawnFlavour(type);
    Currency::Transaction(CASH, 20);
    Currency::Transaction(CASH, -5);

    // A special flavour starts with 5000 and does not count the spending, giving 5000 + 20; the
    // others give 0 + 20 - 5.
    EXPECT_EQ(Currency::Balance(CASH), isSpecial ? 5020 : 15);
    EXPECT_EQ(SpecialBuildManager::allLevelUnlocked(), isSpecial);
    EXPECT_EQ(SpecialBuildManager::enableUIToggle(), type == MERROW_MARKETING);
    EXPECT_EQ(SpecialBuildManager::enableABTestUI(), type == MERROW_QA);
  }
}

TEST_F(CurrencyTest, TheFirstFlavourStaysAndOffersItsTextsAndToggle) {
  Ref<Button> button;
  const auto build = Spawn<SpecialBuildManager>([&](SpecialBuildManager& manager) {
    const auto canvas = ui::AddCanvas(manager.object());
    manager.txt1 = ui::AddLabel(canvas, "old", {});
    manager.txt2 = ui::AddLabel(canvas, "old", {});
    button = ui::AddButton(canvas, "Toggle", {.size = {100, 50}});
    button->onClick.Add(&manager, &SpecialBuildManager::OnUIToggleButton);
  });
  scenes::Load("second");
  RunFrames();
  // The first manager has outlived the scene change, so this one is removed and its reference
  // reads false.
  const auto second = SpawnFlavour(MERROW_QA);
  SpecialBuildManager::Log1("a");
  SpecialBuildManager::Log1("b");
  Click(button);

  EXPECT_FALSE(second || SpecialBuildManager::enableABTestUI());
  EXPECT_EQ(build->txt1->text, "ab");
  EXPECT_EQ(build->txt2->text, "initialized");
  EXPECT_TRUE(SpecialBuildManager::uiDisabled());
}

TEST_F(CurrencyTest, ATrackerCountsOnFromWhatItShows) {
  const auto tracker =
      Spawn<CurrencyTracker>([](auto& made) { made.coinDisplayText = made.object().template Add<Text>(); });
  const auto shown = [&] { return std::stoi(tracker->coinDisplayText->text); };
  EXPECT_EQ(shown(), 100);

  Currency::Transaction(CASH, 100);
  RunSeconds(0.5f);
  // Counting from 100 to 200 takes about a second, so half a second shows roughly 150; the
  // tolerance covers the frame steps.
  EXPECT_NEAR(shown(), 150, 5);

  tracker->pauseExternal = true;
  Currency::Transaction(CASH, -200);
  RunSeconds(2);
  EXPECT_NEAR(shown(), 150, 5);
  tracker->pauseExternal = false;
  RunSeconds(0.5f);
  // The balance is 0 by now, and the count resumes from the 150 on display, not from 200, so
  // halfway is 75.
  EXPECT_NEAR(shown(), 75, 10);
  RunSeconds(1);
  EXPECT_EQ(shown(), 0);

  tracker->SetEnabled(false);
  Currency::Transaction(CASH, 7);
  RunSeconds(2);
  EXPECT_EQ(shown(), 0);
  tracker->SetEnabled(true);
  // Enabling shows the balance at once, without counting up.
  EXPECT_EQ(shown(), 7);
}

TEST_F(CurrencyTest, TheCoinTestFollowsTheArrowKeys) {
  const auto test = Spawn<cointest>([](cointest& made) {
    made.t1 = made.object().Add<Text>();
    made.t2 = made.object().Add<Text>();
  });
  for (const char* key : {"left", "up", "up", "down", "right", "right", "left"}) {
    // Both events are sent before a frame runs, so a press must register although the key is
    // already up again.
    input::SendKey(key, true);
    input::SendKey(key, false);
    RunFrames(2);
  }
  EXPECT_EQ(test->t1->text, "50");
  EXPECT_EQ(test->t2->text, "10");
}

}  // namespace
