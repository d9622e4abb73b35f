/*
 * Judges how the machine can reach the internet from its list of interface addresses.
 * CurrentReachability fetches the list from the system and frees it again, while ReachabilityOf
 * does the judging on any list: it skips entries that are not connected or not routable, then
 * tells modems from local networks by name.
 */
#include "platform/network/interfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace network {
namespace {

bool IsConnected(const ifaddrs& interface) {
  // The comparison needs the first two flags set and the loopback flag clear.
  return (interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
}

/// A link-local address is what an interface gives itself when no network has given it one.
bool IsRoutable(const sockaddr* address) {
  // The top 16 bits of such an IPv4 address, with the bytes 169 and 254, in host byte order.
  constexpr std::uint32_t kLinkLocalPrefix = 169 << 8 | 254;
  // An interface may be listed without an address.
  if (!address) return false;
  if (address->sa_family == AF_INET) {
    return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) >> 16 != kLinkLocalPrefix;
  }
  // Entries of other families, such as hardware addresses, say nothing about a route.
  return address->sa_family == AF_INET6 &&
         !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
}

bool IsMobileModem(std::string_view name) {
  constexpr std::array kPrefixes{"ww", "rmnet", "ccmni"};
  return std::ranges::any_of(kPrefixes, [&](const char* prefix) { return name.starts_with(prefix); });
}

}  // namespace

Reachability CurrentReachability() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return Reachability::NotReachable;
  const Reachability reachability = ReachabilityOf(interfaces);
  freeifaddrs(interfaces);
  return reachability;
}

Reachability ReachabilityOf(const ifaddrs* interfaces) {
  Reachability best = Reachability::NotReachable;
  for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next) {
    if (!IsConnected(*interface) || !IsRoutable(interface->ifa_addr)) continue;
    // A local network settles the answer at once, while a modem is only remembered, since a local
    // network may still follow in the list.
    if (!IsMobileModem(interface->ifa_name)) return Reachability::ViaLocalNetwork;
    best = Reachability::ViaCarrier;
  }
  return best;
}

}  // namespace network
