#pragma once

#include <string>

namespace suite {

// Session values kept on the connection by the routines.
inline constexpr const char* kSessionCompanyKey = "ZELTA.PKG_ZELTA.EMPRESA";
inline constexpr const char* kSessionRoleKey = "ZELTA.ROLE";

// The purchase-monitoring job the package creates and drops without arguments.
inline constexpr long long kMonitoringJob = 200000;
inline constexpr const char* kMonitoringJobBody =
    " begin   zelta.set_nls_parameters;     zelta_mat.pkg_monitoramento_compra.monitorar;    COMMIT;       end;  ";
inline constexpr const char* kMonitoringJobInterval = "SYSDATE + 1/24";

} // namespace suite

namespace suite {

// Installs, on every connection that opens a suite database, its session-private
// tables and its server clock (defined with the sessions).
void registerSessionSetup();

} // namespace suite
