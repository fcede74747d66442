#pragma once

#include <functional>
#include <utility>

// Runs its action on every path out of a scope: what a step changed for a while is
// given back also when the step fails.
class NaSaida {
public:
    explicit NaSaida(std::function<void()> acao) : acao_(std::move(acao)) {}
    ~NaSaida() { acao_(); }
    NaSaida(const NaSaida&) = delete;
    NaSaida& operator=(const NaSaida&) = delete;

private:
    std::function<void()> acao_;
};
