/*
 * Feeds hand-made interface lists to the reachability check, in the linked form that getifaddrs
 * delivers, so that no real network is needed.
 */
#include "platform/network/interfaces.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <vector>

namespace {

constexpr unsigned kConnected = IFF_UP | IFF_RUNNING;

struct Interface {
  std::string name;
  const char* address;
  unsigned flags = kConnected;
  sockaddr_in version4{.sin_family = AF_INET};
  sockaddr_in6 version6{.sin6_family = AF_INET6};
  ifaddrs entry{};

  // The result points into this object, which must therefore stay where it is while the list is in
  // use. Text that is no address gives null, like an interface without one.
  sockaddr* Parse() {
    if (inet_pton(AF_INET, address, &version4.sin_addr)) return reinterpret_cast<sockaddr*>(&version4);
    if (inet_pton(AF_INET6, address, &version6.sin6_addr)) return reinterpret_cast<sockaddr*>(&version6);
    return nullptr;
  }
};

Reachability With(std::vector<Interface> interfaces) {
  ifaddrs* list = nullptr;
  for (Interface& it : interfaces) {
    // Each entry goes in front of the last, so the list runs backwards. The entries live in the
    // vector, which must not grow meanwhile.
    it.entry = {.ifa_next = list, .ifa_name = it.name.data(), .ifa_flags = it.flags, .ifa_addr = it.Parse()};
    list = &it.entry;
  }
  return network::ReachabilityOf(list);
}

TEST(InterfacesTest, OnlyAConnectedInterfaceWithARoutableAddressCounts) {
  EXPECT_EQ(With({{"lo", "127.0.0.1", kConnected | IFF_LOOPBACK},
                  {"eth0", "10.0.0.2", IFF_UP},
                  {"eth1", "169.254.3.4"},
                  {"eth2", "fe80::1"},
                  {"tun0", ""}}),
            Reachability::NotReachable);
  EXPECT_EQ(With({{"wlan0", "2001:db8::1"}}), Reachability::ViaLocalNetwork);
  EXPECT_EQ(With({{"rmnet0", "10.0.0.2"}}), Reachability::ViaCarrier);
  // The carrier's entry comes first in the list, yet the local network wins.
  EXPECT_EQ(With({{"wlan0", "192.168.0.2"}, {"rmnet0", "10.0.0.2"}}), Reachability::ViaLocalNetwork);
}

}  // namespace
