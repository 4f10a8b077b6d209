#pragma once

#include <string_view>

// Whether there is a network worth trying. Main thread only.
namespace engine::Reachability {

bool IsReachable();

// Names the server that the application depends on. One on this machine is always reachable; for any other, a network
// interface has to be up. Until one is named the answer is yes.
void SetServer(std::string_view url);

// Like a phone's flight mode: nothing is reachable and every new request fails.
void SetSwitchedOff(bool off);
bool IsSwitchedOff();

}  // namespace engine::Reachability
