/*
 * Exercises a currency wallet that stores a change at once but shows it to listeners as a count-up
 * over several frames. Open spawns a manager with a single currency, and Into turns a list into a
 * listener, so a test can compare the exact sequence of balances and states heard. Two kinds of
 * listener matter: one hears each step, the other hears where a count-up ends. Stored balances
 * outlive managers and restarts, so managers opened later in a test start from what earlier ones
 * left.
 */
#include "core/accounts/account_manager.h"

#include "tests/support/engine_test.h"

namespace quorin::core {
namespace {

using CoreEnums::InstanceBehaviour;
using enum CoreEnums::ValueChangedState;
using Reports = std::vector<std::pair<double, CoreEnums::ValueChangedState>>;

class AccountManagerTest : public EngineTest {
 protected:
  /// The quit ends any count-up, whose last step the reports must still be there to hear.
  ~AccountManagerTest() override { engine.reset(); }

  // The settings are filled in by the spawn callback, and by default the manager does not become
  // the shared instance.
  Ref<AccountManager> Open(AccountManagerSettings::CurrecnyInfo info = {},
                           InstanceBehaviour behaviour = InstanceBehaviour::UseAsReference) {
    return Spawn<AccountManager>([&](AccountManager& manager) {
      manager.instanceBehaviour = behaviour;
      manager.accountManagerSettings = MakeAsset<AccountManagerSettings>();
      manager.accountManagerSettings->listOfCurrencyInfos = {info};
    });
  }

  // Captures the list by reference, so the list must outlive the listener.
  static AccountManager::BalanceListener Into(Reports& reports) {
    return [&reports](double balance, auto state) { reports.emplace_back(balance, state); };
  }

  Reports steps, ends;
};

TEST_F(AccountManagerTest, ACreditIsShownInStepsAndKeptAcrossARestart) {
  const auto wallet = Open();
  wallet->OnBalanceChangeEvent(Into(steps), Into(ends));
  // Subscribing reports the balance at once. That report is dropped from the steps but kept in the
  // ends, which is why the ends begin with an unchanged 0.
  steps.clear();
  wallet->AddBalance(100);
  EXPECT_EQ(steps, (Reports{{0, VALUE_INCREASED}}));
  RunSeconds(1);

  // One report of the old balance when the credit is made, then six steps. The default curve eases
  // the start: the first step reaches 7.44, where plain progress gives 16.7. The next, 31.52, is
  // 7.44 plus about 26% of the 92.56 still to go.
  ASSERT_EQ(steps.size(), 7u);
  EXPECT_NEAR(steps[1].first, 7.44, 0.01);
  EXPECT_NEAR(steps[2].first, 31.52, 0.01);
  EXPECT_EQ(steps.back().first, 100);
  EXPECT_EQ(ends, (Reports{{0, VALUE_UNCHANGED}, {100, VALUE_INCREASED}}));
  Restart();
  EXPECT_EQ(prefs::GetString("AM_Currency_DEFAULT"), "100");
  // The stored 100 wins over the default amount of 5, which counts for a currency without a stored
  // balance.
  EXPECT_EQ(Open({.currencydefaultAmount = 5})->GetCurrentBalance(), 100);
}

TEST_F(AccountManagerTest, WithoutACurveTheProgressIsPlain) {
  const auto wallet = Open({.animationCurve = std::nullopt});
  wallet->OnBalanceChangingEvent(Into(steps));
  wallet->AddBalance(100);
  RunFrames();
  EXPECT_NEAR(steps.back().first, 16.7, 0.01);
}

TEST_F(AccountManagerTest, AChangeIsStoredWholeAtOnceWhileItsCountUpGoesOn) {
  const auto wallet = Open();
  wallet->OnBalanceChangingEvent(Into(steps));
  wallet->AddBalance(100);
  RunFrames();
  // What a process killed in the background would find.
  engine->SetFocused(false);
  engine->SetPaused(true);
  EXPECT_EQ(prefs::GetString("AM_Currency_DEFAULT"), "100");
  EXPECT_EQ(wallet->GetCurrentBalance(), 100);

  RunFrames();
  // The count-up resumes where it was after the pause, although the full amount is already stored.
  EXPECT_LT(steps.back().first, 100);
  RunSeconds(1);
  EXPECT_EQ(steps.back(), std::pair(100.0, VALUE_INCREASED));
}

TEST_F(AccountManagerTest, DebitsAreJudgedOnTheTargetAndJoinTheRunningAnimation) {
  const auto wallet = Open({.currencydefaultAmount = 100});
  wallet->OnBalanceChangingEndEvent(Into(ends));
  wallet->AddBalance(-80);
  // The listeners have not yet heard of the first debit, but the target is already 100 - 80 = 20,
  // so 50 is refused and 20 is accepted. Both debits end in one report of 0.
  EXPECT_FALSE(wallet->DeductBalance(50));
  EXPECT_EQ(TakeErrors(), Lines{"Insufficient Balance!!"});
  EXPECT_TRUE(wallet->DeductBalance(20));
  RunSeconds(1);
  EXPECT_EQ(ends, (Reports{{100, VALUE_UNCHANGED}, {0, VALUE_DECREASED}}));
}

TEST_F(AccountManagerTest, ANewSubscriberMakesTheEarlierOnesHearTheBalanceAgain) {
  const auto wallet = Open({.currencydefaultAmount = 3});
  wallet->OnBalanceChangingEvent(Into(steps));
  wallet->OnBalanceChangingEvent(Into(steps));
  // The first subscription gives one report and the second makes both listeners hear the balance,
  // 1 + 2 = 3.
  EXPECT_EQ(steps, Reports(3, {3, VALUE_UNCHANGED}));
}

TEST_F(AccountManagerTest, AnInterruptedAnimationLosesNothing) {
  // Quitting the engine comes last, because the other rounds still need it to spawn their
  // managers.
  const std::function<void(AccountManager&)> interruptions[] = {
      [](AccountManager& wallet) { wallet.SetEnabled(false); },
      [](AccountManager& wallet) { wallet.object().SetActive(false); },
      [](AccountManager& wallet) { wallet.object().Destroy(); },
      [](AccountManager&) { scenes::Load(1); },
      [this](AccountManager&) { engine->Quit(); },
  };
  int total = 0;
  for (const auto& interrupt : interruptions) {
    const auto wallet = Open();
    wallet->AddBalance(100);
    interrupt(*wallet);
    RunFrames();
    // Each round starts from the balance stored by the one before, so the expected total grows
    // from 100 to 500.
    EXPECT_EQ(prefs::GetString("AM_Currency_DEFAULT"), std::to_string(total += 100));
  }
}

TEST_F(AccountManagerTest, ASwitchedOffManagerShowsTheBalanceAtOnceAndAnimatesAgainLater) {
  const auto wallet = Open();
  wallet->OnBalanceChangingEvent(Into(steps));
  wallet->AddBalance(100);
  wallet->object().SetActive(false);
  wallet->AddBalance(10);
  wallet->object().SetActive(true);
  wallet->AddBalance(1);
  // A new count-up first reports the balance it starts from. Here that is 110, as the 100 and the
  // 10 were both shown in full while the manager was off.
  EXPECT_EQ(steps.back().first, 110);
  RunSeconds(1);
  EXPECT_EQ(steps.back().first, 111);
  EXPECT_EQ(wallet->GetCurrentBalance(), 111);
}

TEST_F(AccountManagerTest, AChangeMadeByAnEndListenerIsBooked) {
  const auto wallet = Open();
  wallet->OnBalanceChangingEndEvent([=](double balance, auto) {
    // The condition keeps the listener from feeding itself: the count-up that it starts ends at
    // 105 and adds nothing more.
    if (balance == 100) wallet->AddBalance(5);
  });
  wallet->AddBalance(100);
  RunSeconds(1);
  EXPECT_EQ(wallet->GetCurrentBalance(), 105);
}

TEST_F(AccountManagerTest, ItsBehaviourDecidesWhoIsTheInstance) {
  Open();
  EXPECT_FALSE(AccountManager::Instance);
  const auto first = Open({}, InstanceBehaviour::Singleton);
  const auto second = Open({}, InstanceBehaviour::Singleton);
  RunFrames();
  // A second singleton is destroyed in favour of the first, which also survives the scene load
  // below.
  EXPECT_FALSE(second);
  scenes::Load(1);
  RunFrames();
  EXPECT_EQ(AccountManager::Instance->GetNameOfCurrency(), "Cash");
  Open({.currencyName = "Gems"}, InstanceBehaviour::CashedAsInstance);
  EXPECT_EQ(AccountManager::Instance->GetNameOfCurrency(), "Gems");
  // The newcomer takes over as the instance without destroying the earlier singleton.
  EXPECT_TRUE(first);
}

}  // namespace
}  // namespace quorin::core
