#pragma once

#include <string>

// The standard quoting of names and texts in a statement: the quote character inside
// is doubled, so what is quoted can never end the name or the text early.
inline std::string Entre(char aspa, const std::string& texto)
{
    std::string entre(1, aspa);
    for (char c : texto) {
        entre += c;
        if (c == aspa)
            entre += aspa;
    }
    return entre + aspa;
}

inline std::string NomeEntreAspas(const std::string& nome)
{
    return Entre('"', nome);
}

inline std::string TextoEntreAspas(const std::string& texto)
{
    return Entre('\'', texto);
}
