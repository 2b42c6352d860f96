// Which keys are down: updated by the presenter before it dispatches an input event.
#pragma once

#include <array>
#include <cstdint>

namespace rt {

/// Virtual-key codes the scripts use.
namespace vk {
inline constexpr std::int16_t kShift = 16, kControl = 17, kMenu = 18, kEscape = 27, kSpace = 32;
inline constexpr std::int16_t kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kDelete = 46, kTab = 9, kEnter = 13;
inline constexpr std::int16_t kA = 65, kC = 67, kV = 86, kX = 88, kZ = 90;
}  // namespace vk

class KeyState {
public:
    /// True when the key is down now; codes outside 0..255 are never down.
    bool is_down(std::int32_t vk) const {
        return vk >= 0 && vk < static_cast<std::int32_t>(down_.size()) && down_[static_cast<std::size_t>(vk)];
    }
    void set(std::int32_t vk, bool down) {
        if (vk >= 0 && vk < static_cast<std::int32_t>(down_.size())) down_[static_cast<std::size_t>(vk)] = down;
    }
    void release_all() { down_.fill(false); }

private:
    std::array<bool, 256> down_{};
};

}  // namespace rt
