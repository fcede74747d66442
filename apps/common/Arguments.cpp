#include "apps/common/Arguments.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace tool {

bool isHelp(std::string_view argument)
{
    return argument == "--help" || argument == "-h";
}

bool helpRequested(const std::vector<std::string>& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) { return isHelp(a); });
}

long long integerArgument(std::string_view option, const std::string& text, long long min, long long max)
{
    errno = 0;
    char* end = nullptr;
    const long long value = text.empty() ? 0 : std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || value < min || value > max)
        throw UsageError(std::string(option) + " espera um número inteiro de " + std::to_string(min) + " a "
                         + std::to_string(max) + ", não \"" + text + "\"");
    return value;
}

std::string choiceArgument(std::string_view option, const std::string& text,
                                  const std::vector<std::string>& accepted)
{
    for (const std::string& choice : accepted)
        if (choice == text)
            return choice;
    std::string list;
    for (const std::string& choice : accepted)
        list += (list.empty() ? "" : ", ") + choice;
    throw UsageError(std::string(option) + " aceita " + list + ", não \"" + text + "\"");
}

const std::string& valueOf(const std::vector<std::string>& arguments, std::size_t& index)
{
    if (index + 1 >= arguments.size())
        throw UsageError(arguments[index] + " espera um valor");
    return arguments[++index];
}

void unexpected(const std::string& argument)
{
    if (argument.size() > 1 && argument[0] == '-')
        throw UsageError("opção desconhecida: " + argument);
    throw UsageError("argumento inesperado: \"" + argument + "\"");
}

} // namespace tool
