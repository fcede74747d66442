#include "suite/ServerCompanyRights.h"

// Which company a row belongs to is a right of the server, not of the program that
// asks: under the role, a login reads and writes only the companies
// ZELTA.PERMISSAO_EMPRESA grants it, whatever SQL tool it uses. The tables' owner,
// who creates and administers the suite, is not bound by them.
//
// One exception is the save's shared jobs: the preventive reservation and the
// purchase monitoring are one job for every company, with one common hour. A save
// reads the records of the other companies that take part in them (their hour and
// job number) and moves their hour with its own, so those records stay readable,
// and of another company's record only the common hour may change.

namespace suite {
namespace {

const char* const kPolicies = R"sql(
-- Who sees which company, and what each user may not do: the suite's user ZELTA
-- administers them; every other login only reads them.
ALTER TABLE zelta.usuario_empresa ENABLE ROW LEVEL SECURITY;
CREATE POLICY leitura ON zelta.usuario_empresa FOR SELECT TO zelta_user USING (true);
CREATE POLICY administracao ON zelta.usuario_empresa TO zelta_user
    USING (session_user = 'zelta') WITH CHECK (session_user = 'zelta');
ALTER TABLE zelta.restricao_usuario ENABLE ROW LEVEL SECURITY;
CREATE POLICY leitura ON zelta.restricao_usuario FOR SELECT TO zelta_user USING (true);
CREATE POLICY administracao ON zelta.restricao_usuario TO zelta_user
    USING (session_user = 'zelta') WITH CHECK (session_user = 'zelta');

-- A company's lists of the supplies parameters.
ALTER TABLE zelta_mat.parametro_materiais_usuario_cp ENABLE ROW LEVEL SECURITY;
CREATE POLICY empresa_visivel ON zelta_mat.parametro_materiais_usuario_cp TO zelta_user
    USING (zelta.permissao_empresa(codigo_empresa) = 1) WITH CHECK (zelta.permissao_empresa(codigo_empresa) = 1);
ALTER TABLE zelta_mat.material_saida_codbarras ENABLE ROW LEVEL SECURITY;
CREATE POLICY empresa_visivel ON zelta_mat.material_saida_codbarras TO zelta_user
    USING (zelta.permissao_empresa(codigo_empresa) = 1) WITH CHECK (zelta.permissao_empresa(codigo_empresa) = 1);

-- The record itself, and the other companies' part in the shared jobs.
ALTER TABLE zelta_mat.parametro_materiais ENABLE ROW LEVEL SECURITY;
CREATE POLICY empresa_visivel ON zelta_mat.parametro_materiais TO zelta_user
    USING (zelta.permissao_empresa(codigo_empresa) = 1) WITH CHECK (zelta.permissao_empresa(codigo_empresa) = 1);
CREATE POLICY servicos_compartilhados ON zelta_mat.parametro_materiais FOR SELECT TO zelta_user
    USING (gera_reserva_preventiva = 1 OR monitorar_processa_compra = 1 OR numero_job_reserva IS NOT NULL);
CREATE POLICY horario_da_reserva ON zelta_mat.parametro_materiais FOR UPDATE TO zelta_user
    USING (gera_reserva_preventiva = 1) WITH CHECK (true);

CREATE FUNCTION zelta_mat.parametro_de_outra_empresa() RETURNS trigger LANGUAGE plpgsql
    SET search_path = pg_catalog AS $$
BEGIN
    IF current_user = 'zelta_user' AND zelta.permissao_empresa(OLD.codigo_empresa) = 0
       AND (to_jsonb(NEW) - 'hr_execucao_reserva') IS DISTINCT FROM (to_jsonb(OLD) - 'hr_execucao_reserva') THEN
        RAISE EXCEPTION 'O usuário % não pode alterar os parâmetros da empresa %; dela só muda o horário comum da reserva.',
            upper(session_user), OLD.codigo_empresa;
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER parametro_de_outra_empresa BEFORE UPDATE ON zelta_mat.parametro_materiais
    FOR EACH ROW EXECUTE FUNCTION zelta_mat.parametro_de_outra_empresa();
)sql";

} // namespace

std::string serverCompanyPolicies() { return kPolicies; }

} // namespace suite
