#pragma once

#include <string_view>
#include <utility>

namespace app {

// Questions of the older papers that share one picture: the question-image base name of a
// question drawn without a picture of its own, and the file under dataImage/ it shows instead.
// The rows are those that paper set is known to use; a row added here is all a bank with
// more of those ids needs.
inline constexpr std::pair<std::string_view, std::string_view> kPaperSharedImages[] = {
    {"cn_109_17_Q", "cn_109_16_Q.PNG"},
    {"cn_109_18_Q", "cn_109_16_Q.PNG"},
    {"society_109_44_Q", "society_109_43_Q.PNG"},
    {"society_109_45_Q", "society_109_43_Q.PNG"},
    {"society_108_57_Q", "society_108_56_Q.PNG"},
    {"society_108_58_Q", "society_108_56_Q.PNG"},
    {"society_108_59_Q", "society_108_56_Q.PNG"},
    {"science_106_38_Q", "science_106_37_Q.PNG"},
    {"science_106_39_Q", "science_106_37_Q.PNG"},
    {"science_106_40_Q", "science_106_37_Q.PNG"},
    {"science_105_52_Q", "science_105_51_Q.PNG"},
};

}  // namespace app
