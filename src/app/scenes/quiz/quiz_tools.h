#pragma once

#include <string>

namespace app::quiz {

// The label size of the quiz: the font buttons step it by 0.8 between the bounds below,
// so that from 16.5 the reachable sizes run from 7.7 to 25.3.
inline constexpr double kDefaultLabelSize = 16.5;
double smallerLabelSize(double size);
double largerLabelSize(double size);

// The question report's address: the form's address with the question id (encoded by
// urlEncode) and the data version as the form's last field.
std::string reportAddress(const std::string& form, const std::string& id, const std::string& version);

}  // namespace app::quiz
