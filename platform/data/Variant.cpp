/*
 * Converts the value a Variant holds to the type a caller asks for. Each conversion visits the
 * stored alternative with one lambda per kind, so a new kind needs a decision in all of them. Text
 * is parsed and produced by the TextConversion functions, whose errors pass through, except that
 * the integer conversion catches them to try a second reading. Pairs with no meaning, such as a
 * blob read as a number, throw with both type names.
 */
#include "platform/data/Variant.h"

#include <cmath>

#include "platform/data/Error.h"
#include "platform/data/TextConversion.h"

namespace data {

namespace {

// Merges several lambdas into one callable for std::visit. Each lambda names its exact type, so a
// bool picks its own case over an implicit conversion to integer or double.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

[[noreturn]] void cannotConvert(VariantType from, VariantType to)
{
    throw Error(std::string("Não é possível converter um valor do tipo ") + variantTypeName(from) +
                " para o tipo " + variantTypeName(to));
}

std::int64_t roundedToInteger(double value)
{
    // Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    const double rounded = std::nearbyint(value); // banker's rounding, as the original platform
    // The limits are -2^63 and 2^63, the upper one excluded because it no longer fits. The test is
    // written as a negation so that NaN, for which both comparisons are false, throws as well.
    if (!(rounded >= -9.2233720368547758e18 && rounded < 9.2233720368547758e18))
        throw Error("'" + floatToText(value) + "' não é um valor inteiro válido");
    return static_cast<std::int64_t>(rounded);
}

// Whole numbers, or numbers with decimals rounded as the original platform does.
std::int64_t textAsInteger(const std::string& text, const FormatSettings& settings)
{
    // The exact integer reading comes first because a double cannot hold every whole number above
    // 2^53. Only text it refuses goes through the float: with a decimal comma, "2,5" becomes 2.5
    // and then 2.
    try {
        return textToInteger(text);
    } catch (const Error& notWhole) {
        try {
            return roundedToInteger(textToFloat(text, settings));
        } catch (const Error&) {
            // When both readings fail, the first error is the one to report, since the caller
            // asked for an integer and not a float.
            throw notWhole;
        }
    }
}

} // namespace

// A Variant of another kind drops its value and becomes a new string.
void Variant::assignText(std::string_view text)
{
    if (auto* kept = std::get_if<std::string>(&value_))
        kept->assign(text);
    else
        value_.emplace<std::string>(text);
}

std::int64_t Variant::toInteger(const FormatSettings& settings) const
{
    // A date-time gives its day number rounded like a float, so 10.75 days gives 11 and not the
    // day it falls on.
    return std::visit(
        Overloaded{
            [](std::monostate) -> std::int64_t { return 0; },
            [](std::int64_t v) { return v; },
            [](double v) { return roundedToInteger(v); },
            [&](const std::string& v) { return textAsInteger(v, settings); },
            [](DateTimeValue v) { return roundedToInteger(v.days); },
            [](bool v) -> std::int64_t { return v ? 1 : 0; },
            [](const BlobValue&) -> std::int64_t {
                cannotConvert(VariantType::Blob, VariantType::Integer);
            },
        },
        value_);
}

double Variant::toFloat(const FormatSettings& settings) const
{
    return std::visit(
        Overloaded{
            [](std::monostate) { return 0.0; },
            [](std::int64_t v) { return static_cast<double>(v); },
            [](double v) { return v; },
            [&](const std::string& v) { return textToFloat(v, settings); },
            [](DateTimeValue v) { return v.days; },
            [](bool v) { return v ? 1.0 : 0.0; },
            [](const BlobValue&) -> double { cannotConvert(VariantType::Blob, VariantType::Float); },
        },
        value_);
}

double Variant::toDateTime(const FormatSettings& settings) const
{
    // Numbers are taken as day numbers. A boolean throws here, although toFloat reads it as 0 or
    // 1.
    return std::visit(
        Overloaded{
            [](std::monostate) { return 0.0; },
            [](std::int64_t v) { return static_cast<double>(v); },
            [](double v) { return v; },
            [&](const std::string& v) { return textToDateTime(v, settings); },
            [](DateTimeValue v) { return v.days; },
            [](bool) -> double { cannotConvert(VariantType::Boolean, VariantType::DateTime); },
            [](const BlobValue&) -> double {
                cannotConvert(VariantType::Blob, VariantType::DateTime);
            },
        },
        value_);
}

bool Variant::toBoolean() const
{
    // Text goes by the words textToBoolean knows, not by its numeric value: the integer 2 is true,
    // but the text "2" throws.
    return std::visit(
        Overloaded{
            [](std::monostate) { return false; },
            [](std::int64_t v) { return v != 0; },
            [](double v) { return v != 0; },
            [](const std::string& v) { return textToBoolean(v); },
            [](DateTimeValue v) { return v.days != 0; },
            [](bool v) { return v; },
            [](const BlobValue&) -> bool { cannotConvert(VariantType::Blob, VariantType::Boolean); },
        },
        value_);
}

std::string Variant::toText(const FormatSettings& settings) const
{
    // A blob's bytes become the string's characters one for one, with no change of encoding.
    return std::visit(
        Overloaded{
            [](std::monostate) { return std::string(); },
            [](std::int64_t v) { return integerToText(v); },
            [&](double v) { return floatToText(v, settings); },
            [](const std::string& v) { return v; },
            [&](DateTimeValue v) { return dateTimeToText(v.days, settings); },
            [](bool v) { return booleanToText(v); },
            [](const BlobValue& v) { return std::string(v.bytes.begin(), v.bytes.end()); },
        },
        value_);
}

Blob Variant::toBlob() const
{
    if (const auto* blob = std::get_if<BlobValue>(&value_))
        return blob->bytes;
    if (isNull())
        return {};
    // Other kinds give the bytes of their text under the default format settings, so the integer
    // 12 becomes the characters '1' and '2'.
    const std::string text = toText();
    return Blob(text.begin(), text.end());
}

const char* variantTypeName(VariantType type)
{
    switch (type) {
    case VariantType::Null: return "Null";
    case VariantType::Integer: return "Integer";
    case VariantType::Float: return "Float";
    case VariantType::Text: return "String";
    case VariantType::DateTime: return "DateTime";
    case VariantType::Boolean: return "Boolean";
    case VariantType::Blob: return "Blob";
    }
    return "?";
}

} // namespace data
