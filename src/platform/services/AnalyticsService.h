// The analytics service: a custom event, by name, with a dictionary of values.
#pragma once
#include <map>
#include <string>
#include <variant>

namespace hm {

using AnalyticsValue = std::variant<int, bool, double, std::string>;
using AnalyticsValues = std::map<std::string, AnalyticsValue>;

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void customEvent(const std::string& name, const AnalyticsValues& values) = 0;
};

}  // namespace hm
