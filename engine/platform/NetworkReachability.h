#pragma once
// Whether the device can reach the network. The stand-in has no network to probe: it reports what it
// was told, reachable unless a setting or a test switches it off.

namespace qx {

class NetworkReachability {
 public:
  bool IsReachable() const { return reachable_; }
  void SetReachable(bool reachable) { reachable_ = reachable; }

 private:
  bool reachable_ = true;
};

}  // namespace qx
