#pragma once

#include "platform/engine/device.h"

struct ifaddrs;

/// What the machine's network interfaces say about reaching the internet. Nothing is sent to find out.
namespace network {

/// Asks the operating system; it is what a real `Device` answers with.
Reachability CurrentReachability();

/// The best way out among a list of interface addresses: a local network goes before a carrier's. Interfaces
/// that are down, and addresses that lead no further than this machine or its cable, do not count.
Reachability ReachabilityOf(const ifaddrs* interfaces);

}  // namespace network
