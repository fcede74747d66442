#include "bench/load/LoadCheck.h"

#include "bench/load/SessionLoop.h"
#include "platform/sql/Connection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <variant>

namespace load {
namespace {

// A value that is neither string, integer nor double becomes empty text, so a comparison with a
// real token or hour fails instead of throwing.
std::string text(const sql::Value& value)
{
    if (const auto* s = std::get_if<std::string>(&value))
        return *s;
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value)) {
        // The stream keeps its default of six significant digits, so 7/24 comes out as 0.291667.
        std::ostringstream out;
        out << *d;
        return out.str();
    }
    return "";
}

// Text is not parsed: anything but an integer or a double gives NaN. Callers that round the result
// must rule out nulls first.
double number(const sql::Value& value)
{
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&value))
        return *d;
    return std::nan("");
}

// "HH:MM" of a fraction of a day.
std::string hourOfDay(double fraction)
{
    // Rounding, not truncating, absorbs the error of a stored fraction: 7/24 times 1440 may fall
    // just under 420, and must still give 07:00.
    const long minutes = std::lround(fraction * 1440);
    char out[8];
    std::snprintf(out, sizeof out, "%02ld:%02ld", minutes / 60, minutes % 60);
    return out;
}

// The time of day of a job's next run, "HH:MM"; empty when the job is gone.
std::string jobHour(sql::Connection& session, const sql::Value& job)
{
    sql::Statement next = session.prepare("SELECT NEXT_DATE FROM DBA_JOBS WHERE JOB = :JOB");
    next.bind("JOB", job);
    // Expects the date as text with ten characters of date and one separator, so the hour and
    // minute start at position 11. substr throws if a found row's text is shorter than that.
    return next.step() ? text(next.column(0)).substr(11, 5) : "";
}

// The saves that ran, wholly or in part, while a box was held open.
std::vector<double> savesDuringHolds(const SessionLogs& logs)
{
    std::vector<double> during;
    for (const Span& save : logs.saveSpans)
        if (std::any_of(logs.holds.begin(), logs.holds.end(),
                        [&](const Span& hold) { return save.start < hold.end && save.end > hold.start; }))
            during.push_back(save.end - save.start);
    return during;
}

// Takes its own copy because it sorts, which leaves the caller's figures in their order. An even
// count gives the upper of the two middle values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void printLatencies(const char* action, const std::vector<double>& values)
{
    // max_element returns the end iterator for an empty list, which must not be dereferenced; an
    // action that never ran shows 0.
    const double worst = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    std::printf("  %-7s %6zu   median %7.1f ms   worst %7.1f ms\n", action, values.size(), median(values), worst);
}

// Landed saves of one company follow each other: each read what the one before wrote.
void checkChain(sql::Connection& session, int company, const std::string& initial, const std::string& stored,
                const std::vector<const SaveRecord*>& landed, const std::vector<const SaveRecord*>& interrupted,
                std::vector<std::string>& faults)
{
    std::multimap<std::string, const SaveRecord*> byRead;
    for (const SaveRecord* save : landed)
        byRead.emplace(save->read, save);
    std::string current = initial.empty() ? "-" : initial;
    const SaveRecord* last = nullptr;
    std::size_t followed = 0;
    for (std::size_t steps = 0; steps <= landed.size() + interrupted.size(); ++steps) {
        const auto [first, end] = byRead.equal_range(current);
        if (first == end) {
            // A save reported as not completed may have committed all the same: it is in the
            // chain when the row or a later landed save holds what it wrote.
            const auto taken = std::find_if(interrupted.begin(), interrupted.end(), [&](const SaveRecord* save) {
                return save->read == current && (save->written == stored || byRead.count(save->written));
            });
            if (taken == interrupted.end())
                break;
            last = *taken;
            current = last->written;
            continue;
        }
        if (std::next(first) != end)
            faults.push_back("company " + std::to_string(company) + ": two saves landed over the row holding "
                             + current + " (" + first->second->written + ", " + std::next(first)->second->written
                             + "): one overwrote the other");
        last = first->second;
        current = last->written;
        ++followed;
    }
    if (followed != landed.size())
        faults.push_back("company " + std::to_string(company) + ": " + std::to_string(landed.size() - followed)
                         + " landed save(s) were overwritten by a later one that never saw them");
    if ((stored.empty() ? "-" : stored) != current)
        faults.push_back("company " + std::to_string(company) + " holds " + stored + ", the last landed save wrote "
                         + current);
    if (!last)
        return;
    sql::Statement row = session.prepare("SELECT HR_EXECUCAO_PRAZO_ENTREGA, NUMERO_JOB_PRAZO_ENTREGA FROM "
                                         "ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :EMPRESA");
    row.bind("EMPRESA", std::int64_t{company});
    row.step();
    if (text(row.column(0)) != last->hour)
        faults.push_back("company " + std::to_string(company) + " holds the token of " + last->written
                         + " with the hour " + text(row.column(0)) + " instead of " + last->hour + ": half written");
    if (jobHour(session, row.column(1)) != last->hour)
        faults.push_back("company " + std::to_string(company) + ": its delivery-notice job " + text(row.column(1))
                         + " does not run at " + last->hour);
}

// Every reserving company holds the one live job, which runs at their common hour.
void checkReservation(sql::Connection& session, std::vector<std::string>& faults)
{
    sql::Statement rows = session.prepare("SELECT CODIGO_EMPRESA, NUMERO_JOB_RESERVA, HR_EXECUCAO_RESERVA FROM "
                                          "ZELTA_MAT.PARAMETRO_MATERIAIS WHERE GERA_RESERVA_PREVENTIVA = 1");
    // Sets keep distinct values, so their sizes tell whether the companies agree. With no
    // reserving company both stay empty and nothing is reported.
    std::set<std::string> jobs, hours;
    while (rows.step()) {
        jobs.insert(text(rows.column(1)));
        // This hour is stored as a fraction of a day, unlike the delivery hour, which is compared
        // as text; it is converted before it can be matched with the job's.
        hours.insert(hourOfDay(number(rows.column(2))));
        if (jobHour(session, rows.column(1)) != hourOfDay(number(rows.column(2))))
            faults.push_back("company " + text(rows.column(0)) + ": its reservation job " + text(rows.column(1))
                             + " is gone or runs at another hour");
    }
    if (jobs.size() > 1 || hours.size() > 1)
        faults.push_back("the reserving companies hold " + std::to_string(jobs.size()) + " jobs at "
                         + std::to_string(hours.size()) + " hours instead of one");
}

// A job neither there before nor named by a parameter record was left behind.
void checkLeftBehind(sql::Connection& session, const std::vector<long long>& initialJobs,
                     std::vector<std::string>& faults)
{
    // Starting from the jobs present before the run keeps those from being reported, even if no
    // parameter record names them.
    std::set<long long> named(initialJobs.begin(), initialJobs.end());
    sql::Statement rows = session.prepare("SELECT NUMERO_JOB_PRAZO_ENTREGA, NUMERO_JOB_RESERVA, "
                                          "NUMERO_JOB_CANCELAMENTO_REQ FROM ZELTA_MAT.PARAMETRO_MATERIAIS");
    // Null columns are skipped because number() would turn them into NaN, which has no meaningful
    // rounding to a job number.
    while (rows.step())
        for (int i = 0; i < 3; ++i)
            if (!sql::isNull(rows.column(i)))
                named.insert(std::llround(number(rows.column(i))));
    for (long long job : jobNumbers(session))
        if (!named.count(job))
            faults.push_back("job " + std::to_string(job) + " was left behind");
}

} // namespace

SessionLogs readLogs(const std::vector<std::string>& files)
{
    SessionLogs logs;
    for (const std::string& file : files) {
        std::ifstream in(file);
        std::string line;
        SessionMemory memory;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string kind;
            long long at = 0;
            if (!(fields >> at))
                continue;
            fields >> kind;
            if (kind == "SAVE") {
                SaveRecord save;
                save.at = at;
                fields >> save.company >> save.read >> save.written >> save.hour >> save.outcome >> save.ms;
                std::getline(fields, save.message);
                if (save.outcome == "landed" || save.outcome == "refused")
                    logs.completed.push_back(at);
                logs.saves.push_back(save);
            } else if (kind == "SAVEAT") {
                Span span;
                double ms = 0;
                fields >> span.start >> ms;
                span.end = span.start + ms;
                logs.saveSpans.push_back(span);
            } else if (kind == "HOLD") {
                Span hold;
                fields >> hold.start >> hold.end;
                logs.holds.push_back(hold);
            } else if (kind == "MEMORY") {
                std::string when;
                long long kb = -1;
                fields >> when >> kb;
                (when == "start" ? memory.startKb : memory.endKb) = kb;
            } else if (kind == "FAILED") {
                std::string message;
                std::getline(fields, message);
                logs.failedReads.push_back(message);
            } else {
                logs.completed.push_back(at);
                double ms = 0;
                fields >> ms;
                (kind == "LIST" ? logs.lists : logs.lookups).push_back(ms);
            }
        }
        logs.memory.push_back(memory);
    }
    std::sort(logs.completed.begin(), logs.completed.end());
    return logs;
}

std::map<int, std::string> storedTokens(sql::Connection& session)
{
    std::map<int, std::string> tokens;
    for (int company : kCompanies) {
        sql::Statement row = session.prepare(std::string("SELECT ") + kTokenField
                                             + " FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :EMPRESA");
        row.bind("EMPRESA", std::int64_t{company});
        // A company without a row still gets an entry, so the at() calls in check() find each
        // company in kCompanies.
        tokens[company] = row.step() ? text(row.column(0)) : "";
    }
    return tokens;
}

std::vector<long long> jobNumbers(sql::Connection& session)
{
    std::vector<long long> jobs;
    sql::Statement rows = session.prepare("SELECT JOB FROM DBA_JOBS");
    while (rows.step())
        jobs.push_back(std::llround(number(rows.column(0))));
    return jobs;
}

std::vector<std::string> check(sql::Connection& session, const SessionLogs& logs,
                               const std::map<int, std::string>& initialTokens,
                               const std::vector<long long>& initialJobs, bool serverWentAway)
{
    std::vector<std::string> faults;
    if (logs.holds.empty())
        faults.push_back("the holding session held no box open");
    // Waiting half a hold or more is waiting on the person reading the box.
    for (double ms : savesDuringHolds(logs))
        if (ms >= kHoldSeconds * 500.0)
            faults.push_back("a save waited " + std::to_string(static_cast<long>(ms)) + " ms for a box held open");
    std::map<int, std::vector<const SaveRecord*>> landed, interrupted;
    for (const SaveRecord& save : logs.saves) {
        if (save.outcome == "landed")
            landed[save.company].push_back(&save);
        else if ((save.outcome == "interrupted" || save.outcome == "unavailable") && serverWentAway)
            interrupted[save.company].push_back(&save);
        else if (save.outcome != "refused" && save.outcome != "busy")
            faults.push_back("save " + save.written + " of company " + std::to_string(save.company)
                             + " failed:" + save.message);
    }
    const std::map<int, std::string> stored = storedTokens(session);
    for (int company : kCompanies)
        checkChain(session, company, initialTokens.at(company), stored.at(company), landed[company],
                   interrupted[company], faults);
    if (!serverWentAway)
        for (const std::string& read : logs.failedReads)
            faults.push_back("a read failed:" + read);
    checkReservation(session, faults);
    checkLeftBehind(session, initialJobs, faults);
    return faults;
}

void printFigures(const SessionLogs& logs, double seconds)
{
    std::vector<double> saves;
    std::size_t landed = 0, refused = 0, interrupted = 0, unavailable = 0, busy = 0;
    for (const SaveRecord& save : logs.saves) {
        saves.push_back(save.ms);
        landed += save.outcome == "landed";
        refused += save.outcome == "refused";
        interrupted += save.outcome == "interrupted";
        unavailable += save.outcome == "unavailable";
        busy += save.outcome == "busy";
    }
    std::printf("  saves: %zu in %.0f s (%.1f a second): %zu landed, %zu refused as changed by another user, "
                "%zu refused as another program saving, %zu reported not completed, %zu stopped as the server was "
                "away, %zu failed\n",
                saves.size(), seconds, saves.size() / seconds, landed, refused, busy, interrupted, unavailable,
                saves.size() - landed - refused - busy - interrupted - unavailable);
    printLatencies("save", saves);
    printLatencies("list", logs.lists);
    printLatencies("lookup", logs.lookups);
    const std::vector<double> during = savesDuringHolds(logs);
    const double worst = during.empty() ? 0 : *std::max_element(during.begin(), during.end());
    std::printf("  boxes held open %zu times for %d s; %zu saves of the others ran meanwhile, worst %.1f ms (%s)\n",
                logs.holds.size(), kHoldSeconds, during.size(), worst, worst < 1000 ? "under 1 s" : "NOT under 1 s");
    // What each said: an error of the server's going away, or a read that came back short.
    constexpr std::size_t kReadsShown = 5;
    if (!logs.failedReads.empty())
        std::printf("  reads cut short: %zu\n", logs.failedReads.size());
    for (std::size_t i = 0; i < logs.failedReads.size() && i < kReadsShown; ++i)
        std::printf("   %s\n", logs.failedReads[i].c_str());
    for (std::size_t i = 0; i < logs.memory.size(); ++i)
        if (logs.memory[i].startKb >= 0)
            std::printf("  session %zu server memory: %.1f MB at the start, %.1f MB at the end\n", i + 1,
                        logs.memory[i].startKb / 1024.0, logs.memory[i].endKb / 1024.0);
}

void printFailoverFigures(sql::Connection& session, const SessionLogs& logs, long long serverLostAt)
{
    const std::map<int, std::string> stored = storedTokens(session);
    std::size_t before = 0, after = 0, reported = 0, found = 0, interrupted = 0, interruptedFound = 0;
    // A token is found when the row holds it or a later save read it from the row: one
    // that landed, or one reported not completed whose own token was found (it was applied).
    std::set<std::string> seen;
    for (const auto& [company, token] : stored)
        seen.insert(token);
    for (bool grew = true; grew;) {
        const std::size_t size = seen.size();
        for (const SaveRecord& save : logs.saves)
            if (save.outcome == "landed" || seen.count(save.written))
                seen.insert(save.read);
        grew = seen.size() != size;
    }
    for (const SaveRecord& save : logs.saves) {
        (save.at < serverLostAt ? before : after) += 1;
        if (save.outcome == "landed") {
            ++reported;
            found += seen.count(save.written);
        } else if (save.outcome == "interrupted") {
            ++interrupted;
            interruptedFound += seen.count(save.written);
        }
    }
    long long longestGap = 0;
    for (std::size_t i = 1; i < logs.completed.size(); ++i)
        longestGap = std::max(longestGap, logs.completed[i] - logs.completed[i - 1]);
    std::printf("  failover: %zu saves before the primary went away, %zu after\n", before, after);
    std::printf("  failover: %zu reported saved, %zu of them found; %zu reported not completed (%zu of them applied "
                "all the same)\n",
                reported, found, interrupted, interruptedFound);
    std::printf("  failover: longest time without any action going through: %.1f s\n", longestGap / 1000.0);
}

} // namespace load
