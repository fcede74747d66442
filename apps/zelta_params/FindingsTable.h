#pragma once

#include "src/supplies_parameters/model/RegrasParametros.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace params {

struct CompanyFinding {
    std::int64_t company = 0;
    AchadoValidacao finding;
};

// The findings of one company's record, as rows of the table.
std::vector<CompanyFinding> inCompany(std::int64_t company, std::vector<AchadoValidacao> findings);

// One line per refusal: company, step, field and message, in columns.
void printFindings(std::ostream& out, const std::vector<CompanyFinding>& findings);

} // namespace params
