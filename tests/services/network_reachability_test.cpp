/*
 * Switches a fake network on and off under the polling controller and checks which registered
 * actions it calls, and in what order. The device's reachability callback reads isOnline and
 * counts its calls in looks, while each listener method adds its letter to one string.
 * HeardOnGoing ties these together: it sets the state, runs the second that a poll needs, and
 * takes the letters.
 */
#include "services/network/network_reachability_controller.h"
#include "tests/support/engine_test.h"

namespace quorin::gameplay::service {
namespace {

struct Listener final : Component {
  void A() { heard += 'a'; }
  void B() { heard += 'b'; }
  void C() { heard += 'c'; }
  void RegisterC() {
    NetworkReachabilityController::Instance->AddNetworkReachableEvent({this, &Listener::C});
  }

  std::string heard;
};

class NetworkReachabilityTest : public EngineTest {
 protected:
  NetworkReachabilityTest() {
    // Installed before the controller is spawned, so that even a look taken during its creation
    // reads isOnline.
    Device::Current().reachability = [this] {
      ++looks;
      return isOnline ? Reachability::ViaCarrier : Reachability::NotReachable;
    };
    watcher = Spawn<NetworkReachabilityController>();
  }

  std::string Heard() { return std::exchange(listener->heard, ""); }

  std::string HeardOnGoing(bool online) {
    isOnline = online;
    RunSeconds(1);
    EXPECT_EQ(watcher->IsConnectedWithTheNetwork(), online);
    return Heard();
  }

  bool isOnline = true;
  int looks = 0;
  Ref<NetworkReachabilityController> watcher;
  const Ref<Listener> listener = Spawn<Listener>();
  const NetworkAction a{listener, &Listener::A}, b{listener, &Listener::B}, c{listener, &Listener::C};
};

TEST_F(NetworkReachabilityTest, CallsAnActionAtTheNextChangeOrAtEveryOne) {
  watcher->AddNetworkReachableEvent(a);
  watcher->AddNetworkReachableEvent(b, false, true);
  watcher->AddNetworkUnreachableEvent(c, true, true);
  watcher->AddNetworkUnreachableEvent(a);
  EXPECT_EQ(HeardOnGoing(true), "");
  // Actions are called in the order of registration. Here a is used up, while c, registered with a
  // true third argument, is called again at the next loss.
  EXPECT_EQ(HeardOnGoing(false), "ca");
  EXPECT_EQ(HeardOnGoing(true), "ab");
  EXPECT_EQ(HeardOnGoing(false), "c");
  EXPECT_EQ(HeardOnGoing(true), "b");
}

TEST_F(NetworkReachabilityTest, AnImmediateCallGoesByTheLiveState) {
  isOnline = false;
  watcher->AddNetworkUnreachableEvent(a, true);
  watcher->AddNetworkUnreachableEvent(b, true, true);
  watcher->AddNetworkReachableEvent(c, true);
  // No frame has run since isOnline changed, so the last poll still said online; the immediate
  // calls took a fresh reading instead. That call was the only one a had, so just b is left when
  // the poll notices the change.
  EXPECT_EQ(Heard(), "ab");
  EXPECT_EQ(HeardOnGoing(false), "b");
}

TEST_F(NetworkReachabilityTest, ARepeatedRegistrationIsCalledAtOnceOrRefusedButNeverListedTwice) {
  watcher->AddNetworkReachableEvent(a);
  watcher->AddNetworkReachableEvent(a);
  EXPECT_EQ(TakeErrors(), Lines{"CE : The following event already been added to  the network"});
  watcher->AddNetworkReachableEvent(a, true, true);
  // This letter comes from the immediate call in the third registration, made while online, and
  // not from going offline.
  EXPECT_EQ(HeardOnGoing(false), "a");
  EXPECT_EQ(HeardOnGoing(true), "a");
}

TEST_F(NetworkReachabilityTest, AnActionAddedDuringAPassWaitsAndADeadOneIsSkipped) {
  const auto doomed = Spawn<Listener>();
  watcher->AddNetworkReachableEvent({doomed, &Listener::A});
  watcher->AddNetworkReachableEvent({listener, &Listener::RegisterC});
  doomed->Destroy();
  // The first pass runs RegisterC, whose new entry must wait. The second pass calls C once, and by
  // the third nothing is left.
  for (const char* expected : {"", "c", ""}) {
    HeardOnGoing(false);
    EXPECT_EQ(HeardOnGoing(true), expected);
  }
}

TEST_F(NetworkReachabilityTest, ARestartBeginsOfflineAndNeverMakesASecondPoll) {
  watcher->AddNetworkReachableEvent(a, false, true);
  watcher->StartNetworkReachabilityStatusController();
  watcher->StopNetworkReachabilityStatusController();
  watcher->StartNetworkReachabilityStatusController();
  looks = 0;
  RunSeconds(3);
  EXPECT_EQ(Heard(), "a");

  watcher->StopNetworkReachabilityStatusController();
  RunSeconds(3);
  // One poll looks once a second, which gives 3 for the first three seconds and none after the
  // stop. A second poll left running would have raised the count.
  EXPECT_EQ(looks, 3);
  watcher->StartNetworkReachabilityStatusController();
  EXPECT_EQ(Heard(), "a");
}

TEST_F(NetworkReachabilityTest, ARestartAfterItsObjectWasSwitchedOffBeginsOffline) {
  watcher->AddNetworkReachableEvent(a, false, true);
  watcher->object().SetActive(false);
  RunSeconds(2);
  watcher->object().SetActive(true);
  watcher->StartNetworkReachabilityStatusController();
  // No frame has run since the start, so the call is made within it: the state was reset to
  // offline, and the first look found the network.
  EXPECT_EQ(Heard(), "a");
  EXPECT_EQ(HeardOnGoing(true), "");
}

}  // namespace
}  // namespace quorin::gameplay::service
