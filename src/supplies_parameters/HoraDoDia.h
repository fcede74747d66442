#pragma once

#include <string>

// The editor's time edits and the jobs they schedule take a time of day (00:00 to 23:59)
// or nothing: anything else shows the time edit's message and aborts the action, so no
// job is ever scheduled from it.
void ExigeHoraDoDia(const std::string& texto);

// The same check for a time stored as the fraction of a day.
void ExigeFracaoDoDia(double fracao);
