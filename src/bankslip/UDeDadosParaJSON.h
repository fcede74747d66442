#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Vocabulary tying the suite's bank-slip data-set columns to the JSON property
// names and value types of the outside bank-slip service.

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(std::string ANomeColunaDataSet, TJSONTipoCampo ATipoDoCampoJSon, std::string ANomeColunaAPI);

    const std::string& NomeColunaDataSet() const { return FNomeColunaDataSet; }
    const std::string& NomeColunaAPI() const { return FNomeColunaAPI; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }

    void SetNomeColunaDataSet(std::string Value) { FNomeColunaDataSet = std::move(Value); }
    void SetNomeColunaAPI(std::string Value) { FNomeColunaAPI = std::move(Value); }
    void SetTipoDoCampoJSON(TJSONTipoCampo Value) { FTipoDoCampoJSON = Value; }

private:
    std::string FNomeColunaDataSet;
    TJSONTipoCampo FTipoDoCampoJSON;
    std::string FNomeColunaAPI;
};

// A string list whose items own their entry: insertion order is kept, keys may
// repeat (several items have the empty key) and lookup is by key text, without
// regard to case, finding the first match.
class TMapaDeDados {
public:
    using Liberacao = std::function<void(std::unique_ptr<TDeDadosParaJSON>&)>;

    void Add(std::string Chave, std::unique_ptr<TDeDadosParaJSON> Objeto);
    int Count() const { return static_cast<int>(FItens.size()); }
    const std::string& Chave(int Index) const { return FItens.at(Index).first; }
    TDeDadosParaJSON* Objeto(int Index) const { return FItens.at(Index).second.get(); }
    int IndexOf(const std::string& Chave) const;
    TDeDadosParaJSON* Busca(const std::string& Chave) const;

    // Frees every entry with `Libera`; an entry whose release fails is skipped
    // and the next one is freed all the same. The list is empty afterwards.
    void LiberaItens(const Liberacao& Libera);

private:
    std::vector<std::pair<std::string, std::unique_ptr<TDeDadosParaJSON>>> FItens;
};

extern TMapaDeDados* MapaTitulo;
extern TMapaDeDados* MapaImpressao;
extern TMapaDeDados* MapaCedente;
extern TMapaDeDados* MapaConta;
extern TMapaDeDados* MapaConvenio;

// Built when the library loads; freed, in the same order, when it unloads.
void CriaMapasDeDados();
void LiberaMapasDeDados(const TMapaDeDados::Liberacao& Libera = {});
