#pragma once

#include <string>

namespace suite {

// Session values kept on the connection by the routines.
inline constexpr const char* kSessionCompanyKey = "ZELTA.PKG_ZELTA.EMPRESA";
inline constexpr const char* kSessionRoleKey = "ZELTA.ROLE";

// The purchase-monitoring job the package creates and drops without arguments.
inline constexpr long long kMonitoringJob = 200000;

} // namespace suite
