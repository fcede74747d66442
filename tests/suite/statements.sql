-- Every statement the plug-in runs on the suite database, with demo values for
-- its parameters. Format: a '--@' line names the case, '--@ :NAME = value' binds
-- a parameter (integer, decimal, 'text' or null; unlisted parameters bind null),
-- then the statement, ended by a line holding only '/'. Every query must return
-- rows. Each case starts from the demo database; '--@ first <statement>' runs what
-- another step of the plug-in would have done before it.
-- The parameter query and its update statements are not repeated here: the
-- parameter tests run them from their own unit on the demo database.

--@ Host writes a hand-off row
--@ :name = '*BDE*LANGUAGE'
--@ :c_value = '2'
--@ :n_value = 1
insert into zelta.zelta_session (name, c_value, n_value) values (:name, :c_value, :n_value)
/

--@ LeParametrosSessao reads the hand-off rows
--@ first insert into zelta.zelta_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 1)
select * from zelta.zelta_session where name like '*BDE*%' order by n_value
/

--@ LeParametrosSessao consumes the hand-off rows
delete zelta.zelta_session where name like '*BDE*%'
/

--@ Database1AfterConnect enables the role
SET ROLE ZELTA_USER IDENTIFIED BY @ROLE_PASSWORD@
/

--@ Database1AfterConnect sets the NLS parameters
BEGIN ZELTA.SET_NLS_PARAMETERS; END;
/

--@ SetEmpresa
--@ :empresa = 1.0
BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;
/

--@ NomeEmpresa
--@ :empresa = 1.0
select RAZAO_SOCIAL NOME from ZELTA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa
/

--@ LogotipoEmpresa
SELECT LOGOTIPO FROM ZELTA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = ZELTA.PKG_ZELTA.GET_EMPRESA
/

--@ UsuarioBanco
select user "USER" from dual
/

--@ BuscaValor/BuscaRegistro ZELTA_MAT.Familia.Nome
--@ :1 = '1'
SELECT Nome FROM ZELTA_MAT.Familia WHERE Codigo_Familia = :1
/

--@ BuscaValor/BuscaRegistro ZELTA_MAT.Grupo.Nome
--@ :1 = '1'
SELECT Nome FROM ZELTA_MAT.Grupo WHERE Codigo_Grupo = :1
AND (codigo_familia = 1)
/

--@ BuscaValor/BuscaRegistro ZELTA_MAT.Material.Nome
--@ :1 = '1'
SELECT Nome FROM ZELTA_MAT.Material WHERE Codigo_Material = :1
AND ( CODIGO_FAMILIA = 1 AND CODIGO_GRUPO = 1)
/

--@ BuscaValor/BuscaRegistro ZELTA_FIN.TIPO_BAIXA.DESCRICAO
--@ :1 = '1'
SELECT DESCRICAO FROM ZELTA_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = :1
/

--@ BuscaValor/BuscaRegistro ZELTA_FIN.TIPO_BAIXA.DESCRICAO
--@ :1 = '1'
SELECT DESCRICAO FROM ZELTA_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = :1
AND (TIPO = 'N')
/

--@ BuscaValor/BuscaRegistro ZELTA_FIN.REPRESENTANTE.ID_ENTIDADE
--@ :1 = '1'
SELECT ID_ENTIDADE FROM ZELTA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :1
/

--@ BuscaValor/BuscaRegistro ZELTA_FIN.REPRESENTANTE.RAZAO_SOCIAL
--@ :1 = '1'
SELECT RAZAO_SOCIAL FROM ZELTA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :1
/

--@ BuscaValor/BuscaRegistro ZELTA_RH.FUNCIONARIO.ID_ENTIDADE
--@ :1 = '1'
SELECT ID_ENTIDADE FROM ZELTA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :1
/

--@ BuscaValor/BuscaRegistro zelta_fin.especie_titulo.descricao
--@ :1 = 'DP'
SELECT descricao FROM zelta_fin.especie_titulo WHERE codigo_especie = :1
/

--@ BuscaValor/BuscaRegistro zelta_fin.especie_titulo.sequencial_especie_titulo
--@ :1 = 'DP'
SELECT sequencial_especie_titulo FROM zelta_fin.especie_titulo WHERE codigo_especie = :1
/

--@ BuscaValor/BuscaRegistro ZELTA_VEN.LAYOUT_EXP.DESCRICAO
--@ :1 = '1'
SELECT DESCRICAO FROM ZELTA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :1
/

--@ BuscaValor/BuscaRegistro ZELTA_MAT.MOTIVO_BLOQUEIO_MATERIAL.DESCRICAO
--@ :1 = '1'
SELECT DESCRICAO FROM ZELTA_MAT.MOTIVO_BLOQUEIO_MATERIAL WHERE ID_MOTIVO_BLOQUEIO_MATERIAL = :1
AND ( ATIVO = 1 AND TIPO = 'B' )
/

--@ BuscaValor/BuscaRegistro zelta_mat.tipo_movimentacao.Descricao
--@ :1 = '5'
SELECT Descricao FROM zelta_mat.tipo_movimentacao WHERE codigo_tipo_movimentacao = :1
/

--@ BuscaValor/BuscaRegistro zelta_mat.tipo_movimentacao.Descricao
--@ :1 = '5'
SELECT Descricao FROM zelta_mat.tipo_movimentacao WHERE codigo_tipo_movimentacao = :1
AND (operacao = 'S')
/

--@ BuscaValor/BuscaRegistro ZELTA_MAT.V_ALMOXARIFADO.NOME
--@ :1 = '11'
SELECT NOME FROM ZELTA_MAT.V_ALMOXARIFADO WHERE CODIGO_ALMOXARIFADO = :1
AND (CODIGO_EMPRESA = 1)
/

--@ BuscaValor/BuscaRegistro ZELTA.AUTO_TEXTO.NOME
--@ :1 = '1'
SELECT NOME FROM ZELTA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :1
AND (ID_PROCESSO_NOTIFICACAO = 2)
/

--@ BuscaValor/BuscaRegistro ZELTA_VEN.CATEGORIA_PEDIDO.DESCRICAO
--@ :1 = '1'
SELECT DESCRICAO FROM ZELTA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :1
/

--@ BuscaValor/BuscaRegistro ZELTA_VEN.TABELA_PRECO.DESCRICAO
--@ :1 = '100'
SELECT DESCRICAO FROM ZELTA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :1
/

--@ BuscaValor/BuscaRegistro ZELTA_VEN.CONDICAO_PAGAMENTO.DESCRICAO
--@ :1 = '30'
SELECT DESCRICAO FROM ZELTA_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = :1
/

--@ BuscaValor/BuscaRegistro ZELTA_FIN.ESPECIE_COBRANCA.DESCRICAO
--@ :1 = '1'
SELECT DESCRICAO FROM ZELTA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :1
/

--@ BuscaValor/BuscaRegistro ZELTA_FIS.EMPRESA.RAZAO_SOCIAL
--@ :1 = '1'
SELECT RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1
/

--@ BuscaValor/BuscaRegistro ZELTA_FIN.INDICE.DESCRICAO
--@ :1 = '1'
SELECT DESCRICAO FROM ZELTA_FIN.INDICE WHERE CODIGO_INDICE = :1
/

--@ BuscaValor/BuscaRegistro ZELTA_GER.OBJETO_CUSTO.DESCRICAO
--@ :1 = '1'
SELECT DESCRICAO FROM ZELTA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :1
AND (ATIVO = 1)
/

--@ BuscaValor/BuscaRegistro ZELTA_FIN.OCORRENCIA_PAGAR.DESCRICAO
--@ :1 = '1'
SELECT DESCRICAO FROM ZELTA_FIN.OCORRENCIA_PAGAR WHERE ID_OCORRENCIA_PAGAR = :1
AND (TIPO_MODIFICACAO = 'A')
/

--@ BuscaValor/BuscaRegistro ZELTA_PCP.SETOR_INDUSTRIA.ID_SETOR_INDUSTRIA, DESCRICAO
--@ :1 = 'QUA'
SELECT ID_SETOR_INDUSTRIA, DESCRICAO FROM ZELTA_PCP.SETOR_INDUSTRIA WHERE CODIGO_SETOR = :1
AND (ATIVO = 1)
/

--@ BuscaValor/BuscaRegistro ZELTA_PCP.MOTIVO_BLOQUEIO.ID_MOTIVO_BLOQUEIO, DESCRICAO
--@ :1 = 'CQ'
SELECT ID_MOTIVO_BLOQUEIO, DESCRICAO FROM ZELTA_PCP.MOTIVO_BLOQUEIO WHERE CODIGO_MOTIVO_BLOQUEIO = :1
AND (ATIVO = 1 AND TIPO = 'B' )
/

--@ BuscaValor/BuscaRegistro zelta_ven.linha.sequencial_linha, descricao
--@ :1 = 'L01'
SELECT sequencial_linha, descricao FROM zelta_ven.linha WHERE codigo_linha = :1
/

--@ ValorConfiguracao plano_contas_unificado
SELECT plano_contas_unificado FROM ZELTA.CONFIG_ZELTA
/

--@ ValorConfiguracao ATIVA_CAD_PRODUTO_SUPRIMENTO
SELECT ATIVA_CAD_PRODUTO_SUPRIMENTO FROM ZELTA.CONFIG_ZELTA
/

--@ EmpresaAtual
select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual
/

--@ ProximoSequencial parameter record
SELECT ZELTA_MAT.SQ_PARAMETRO_MATERIAIS.NEXTVAL SEQUENCIAL FROM DUAL
/

--@ ProximoSequencial participant band
SELECT ZELTA_MAT.SQ_PARAM_COTACAO_PARTICIPANTE.NEXTVAL SEQUENCIAL FROM DUAL
/

--@ DataHoraServidor
SELECT SYSDATE "Data" FROM DUAL
/

--@ LimpaClausulaIn
--@ :Chave = 10
DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave
/

--@ InsereClausulaIn number
--@ :CHAVE = 1
--@ :DADOS = '5'
INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , 
NUMERO ) 
VALUES ( :CHAVE , :DADOS )
/

--@ InsereClausulaIn date
--@ :CHAVE = 2
--@ :DADOS = '2026-12-15 00:00:00'
INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , 
DATA )
VALUES ( :CHAVE , :DADOS )
/

--@ InsereClausulaIn text
--@ :CHAVE = 10
--@ :DADOS = 'TR'
INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , 
CARACTER ) 
VALUES ( :CHAVE , :DADOS )
/

--@ LayoutAtivo
--@ :id_layout_exp = 1.0
SELECT ativo FROM zelta_ven.layout_exp WHERE id_layout_exp = :id_layout_exp
/

--@ EntidadeAtiva
--@ :id_entidade = 1.0
 select ativa 
   from zelta_ven.entidade 
  where id_entidade = :id_entidade 
/

--@ Translate asks for the readable text
--@ :1 = 'UNIQUE constraint failed: PARAMETRO_MATERIAIS.CODIGO_EMPRESA'
select zelta.pkg_erro.mensagem_erro(:1) mensagem from dual
/

--@ Translate records the accounting inconsistencies
BEGIN
  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;
END;
/

--@ Translate resets the accounting inconsistencies
BEGIN
  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;
  DELETE ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO;
END;
/

--@ Session restrictions
SELECT NVL(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT, NVL(zelta.pkg_zelta.get_NO_UPDATE,0) NO_UPDATE, NVL(zelta.pkg_zelta.get_NO_DELETE,0) NO_DELETE from DUAL
/

--@ AtualizaValueFields no-op modify
UPDATE DUAL SET DUMMY = DUMMY
/

--@ Q_Material
--@ :codigo_familia = 1.0
--@ :codigo_grupo = 0.0
--@ :codigo_material = 0.0
select 0 seleciona,
       m.codigo_material,
       m.nome,
       m.codigo_familia,
       m.codigo_familia || ' - ' || m.familia familia,
       m.codigo_grupo,
       m.codigo_grupo || ' - ' || m.grupo grupo
  from zelta_mat.v_material m
 where m.codigo_familia  = decode(:codigo_familia,0,m.codigo_familia,:codigo_familia)
   and m.codigo_grupo    = decode(:codigo_grupo,0,m.codigo_grupo,:codigo_grupo)
   and m.codigo_material = decode(:codigo_material,0,m.codigo_material,:codigo_material)
   and not exists (select 1 from zelta_mat.material_saida_codbarras s where s.codigo_material = m.codigo_material)

 order by to_number(m.codigo_familia), to_number(m.codigo_grupo), m.codigo_material
/

--@ Family lookup
--@ :wordsearch = '%'
SELECT Nome "Descrição", CODIGO_Familia "Código"
  FROM ZELTA_MAT.Familia
 WHERE nome like :wordsearch 
/

--@ Group lookup
--@ :wordsearch = '%'
SELECT Nome "Descrição", CODIGO_grupo "Código"
  FROM ZELTA_MAT.grupo
 WHERE nome like :wordsearch 
 and codigo_familia = 1
/

--@ Material lookup
SELECT CODIGO_MATERIAL "Código", NOME "Material" FROM ZELTA_MAT.MATERIAL WHERE CODIGO_FAMILIA = 1 AND CODIGO_GRUPO = 1
/

--@ Unmark a material
--@ :CODIGO_MATERIAL = 5
DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1 and NUMERO = :CODIGO_MATERIAL
/

--@ B_ExcluiClick looks for purchasing users
--@ :codigo_empresa = 1.0
 select * 
   from zelta_mat.parametro_materiais_usuario_cp 
  where codigo_empresa = :codigo_empresa 
/

--@ Inventory-count issue check
--@ :codigo_tipo_movimentacao = 13.0
 select 1 saida 
   from zelta_mat.tipo_movimentacao 
  where codigo_tipo_movimentacao = :codigo_tipo_movimentacao 
    and operacao = 'S'
/

--@ Return category
--@ :SEQUENCIAL_CATEGORIA_PEDIDO = 1.0
SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO FROM ZELTA_VEN.CATEGORIA_PEDIDO CP WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
/

--@ Return agent
--@ :CODIGO_REPRESENTANTE = 1.0
SELECT RP.CODIGO_REPRESENTANTE, RP.RAZAO_SOCIAL FROM ZELTA_FIN.REPRESENTANTE RP WHERE RP.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
/

--@ Return price table
--@ :NUMERO_TABELA = 100.0
SELECT TP.SEQUENCIAL_TABELA_PRECO, TP.NUMERO_TABELA, TP.DESCRICAO
  FROM ZELTA_VEN.TABELA_PRECO TP 
 WHERE TP.NUMERO_TABELA = :NUMERO_TABELA
/

--@ Return payment condition
--@ :CODIGO_CONDICAO_PAGAMENTO = '30'
SELECT CP.CODIGO_CONDICAO_PAGAMENTO, CP.SEQUENCIAL_CONDICAO_PAGAMENTO, CP.DESCRICAO 
  FROM ZELTA_VEN.CONDICAO_PAGAMENTO CP 
 WHERE CP.CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO
/

--@ Return collection species
--@ :ID_ESPECIE_COBRANCA = 1.0
SELECT EC.ID_ESPECIE_COBRANCA, EC.DESCRICAO 
  FROM ZELTA_FIN.ESPECIE_COBRANCA EC 
 WHERE EC.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
/

--@ Referenced-invoice movement type
--@ :codigo_tipo_movimentacao = 1
Select /*PRG #4773*/ es.Incide_valor_custo, tm.operacao, tm.Descricao, tm.classificacao from zelta_mat.tipo_movimentacao tm, zelta_mat.especie es 
 Where es.codigo_especie = tm.codigo_especie 
 And tm.codigo_tipo_movimentacao = :codigo_tipo_movimentacao 
/

--@ Active blocking reason
--@ :ID_MOTIVO_BLOQUEIO_MATERIAL = 1.0
SELECT 1 
  FROM ZELTA_MAT.MOTIVO_BLOQUEIO_MATERIAL 
 WHERE ID_MOTIVO_BLOQUEIO_MATERIAL = :ID_MOTIVO_BLOQUEIO_MATERIAL
   AND ATIVO = 1
   AND TIPO = 'B' 
/

--@ DIFAL account's cost-centre flag
--@ :CONTA = 1003.0
SELECT CC.POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL
  FROM ZELTA_FIS.CONTA_CONTABIL CC
 WHERE CC.ATIVA = 1
   AND CC.VISIVEL_FINANCEIRO = 1
   AND (CC.CODIGO_EMPRESA = 1 OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = 1))
   AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0
   AND CC.CONTA = :CONTA
/

--@ Q_ValidaJob
--@ :CODIGO_EMPRESA = 1.0
--@ :TIPO = 'R'
SELECT P.HR_EXECUCAO_RESERVA HORARIO_JOB ,
       substr(ZELTA.CONVERTE_NUMERO_EM_HORAS(P.HR_EXECUCAO_RESERVA),1,10)  DESC_HR_EXECUCAO_JOB
 FROM ZELTA_MAT.PARAMETRO_MATERIAIS P 
WHERE P.CODIGO_EMPRESA <> :CODIGO_EMPRESA 
  AND P.GERA_RESERVA_PREVENTIVA = 1
  AND :TIPO = 'R'
/

--@ Q_AtualizaParametrosReserva
--@ :CODIGO_EMPRESA = 1.0
--@ :HR_EXECUCAO_RESERVA = 0.2916667
BEGIN
  UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS
     SET HR_EXECUCAO_RESERVA = :HR_EXECUCAO_RESERVA
   WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA
     AND GERA_RESERVA_PREVENTIVA = 1;
END;
/

--@ Largest job number
  SELECT max(JOB) maior_job         FROM DBA_JOBS    
/

--@ Job exists
  SELECT 1 QTDE          FROM DBA_JOBS       WHERE JOB = 1
/

--@ Drop a company job
BEGIN
  ZELTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(1); 
END;
/

--@ Create a company job
--@ :job = 3.0
--@ :p_what = ' begin   zelta.set_nls_parameters;     zelta_mat.pkg_ordem_compra.notificar_prazo_oc(1);    COMMIT;        end;             '
  BEGIN
     ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:job ,     to_date( '16/12/2026 14:30:00', 'dd-mm-yyyy hh24:mi:ss'), ' sysdate + 1', :p_what); 
  END;
/

--@ Shared reservation job
  SELECT JOB JOB                        FROM DBA_JOBS ,                          ZELTA_MAT.PARAMETRO_MATERIAIS P        WHERE JOB =   P.NUMERO_JOB_RESERVA 
/

--@ Drop the reservation job by number
--@ :numero_job = 2.0
BEGIN
  ZELTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:numero_job); 
END;
/

--@ Drop the reservation job
--@ :JOB = 2.0
BEGIN
  ZELTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:JOB); 
END;
/

--@ Create the reservation job
--@ :job = 4.0
--@ :p_nextDate = '2026-12-16 06:00:00'
--@ :p_interval = 'trunc(SYSDATE) + 1 +  0.25'
--@ :p_what = ' begin      ZELTA_MAN.PKG_PREVENTIVA_EQUIPAMENTO.GERA_REQUISICAO_RESERVADO;     COMMIT;        end;             '
  BEGIN
     ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:job , :p_nextDate, :p_interval , :p_what); 
  END;
/

--@ Monitoring job exists
  SELECT 1              FROM DBA_JOBS      WHERE JOB = 200000
/

--@ Create the monitoring job
--@ first BEGIN ZELTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO; END;
BEGIN
  ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO;
END;
/

--@ Drop the monitoring job
BEGIN
  ZELTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO;
END;
/

--@ Another company monitors
--@ :codigo_empresa = 1.0
select 1 from zelta_mat.parametro_materiais where MONITORAR_PROCESSA_COMPRA = 1 and codigo_empresa <> :codigo_empresa
/

--@ Q_Empresa
select /*PRG #4773*/ codigo_empresa, razao_social nome,
       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social
from zelta_fis.empresa
where ZELTA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1
order by empresa.razao_social
/

--@ Company already configured
--@ :CODIGO_EMPRESA = 1.0
--@ :ID_PARAMETRO_MATERIAIS = 99.0
SELECT P.* 
  FROM ZELTA_MAT.PARAMETRO_MATERIAIS P 
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA 
   AND P.ID_PARAMETRO_MATERIAIS <> :ID_PARAMETRO_MATERIAIS 
/

--@ Movement type classification and operation
--@ :codigo_tipo_movimentacao = 21
Select /*PRG #4773*/ Classificacao, operacao,Descricao from zelta_mat.tipo_movimentacao 
 Where codigo_tipo_movimentacao = :codigo_tipo_movimentacao 
/

--@ Movement type with the species' cost flags
--@ :codigo_tipo_movimentacao = 2
Select /*PRG #4773*/ es.Incide_valor_custo, es.atribuir_valor_zero, tm.operacao, tm.Descricao, tm.classificacao from zelta_mat.tipo_movimentacao tm, zelta_mat.especie es 
 Where es.codigo_especie = tm.codigo_especie 
 And tm.codigo_tipo_movimentacao = :codigo_tipo_movimentacao 
/

--@ Movement type in filter (entry)
--@ :codigo_tipo_movimentacao = 1
Select /*PRG #4773*/ tm.operacao, tm.Descricao, tm.classificacao from zelta_mat.tipo_movimentacao tm, zelta_mat.especie es 
 Where es.codigo_especie = tm.codigo_especie 
 And tm.operacao = 'E' 
 And tm.codigo_tipo_movimentacao = :codigo_tipo_movimentacao 
/

--@ Movement type in filter (industrial maintenance)
--@ :codigo_tipo_movimentacao = 33
Select /*PRG #4773*/ tm.operacao, tm.Descricao, tm.classificacao from zelta_mat.tipo_movimentacao tm, zelta_mat.especie es 
 Where es.codigo_especie = tm.codigo_especie 
 And tm.operacao = 'S' 
 And tm.codigo_tipo_movimentacao = :codigo_tipo_movimentacao 
 and ordem_servico = 'I' and INFORMAR_ORDEM_SERVICO = 1    
/

--@ Movement-type list
SELECT /*PRG #4773*/ codigo_tipo_movimentacao "Código", Descricao "Descrição", especie_relacionada "Espécie" FROM zelta_mat.tipo_movimentacao
/

--@ Movement-type list, entries
SELECT /*PRG #4773*/ codigo_tipo_movimentacao "Código", Descricao "Descrição", especie_relacionada "Espécie" FROM zelta_mat.tipo_movimentacao WHERE operacao = 'E'
/

--@ Movement-type list, returns that exit
SELECT /*PRG #4773*/ codigo_tipo_movimentacao "Código", Descricao "Descrição", especie_relacionada "Espécie" FROM zelta_mat.tipo_movimentacao WHERE Classificacao = 'D' AND operacao = 'S'
/

--@ Movement-type list with species, adjustment entry
SELECT /*PRG #4773*/ tm.codigo_tipo_movimentacao "Código", tm.Descricao "Descrição", tm.especie_relacionada "Espécie" FROM zelta_mat.tipo_movimentacao tm, zelta_mat.especie es WHERE es.codigo_especie = tm.codigo_especie AND es.incide_valor_custo = 1 AND es.atribuir_valor_zero = 1 AND tm.operacao = 'E' AND tm.classificacao = 'E'
/

--@ Movement-type list with species, industrial maintenance
SELECT /*PRG #4773*/ tm.codigo_tipo_movimentacao "Código", tm.Descricao "Descrição", tm.especie_relacionada "Espécie" FROM zelta_mat.tipo_movimentacao tm, zelta_mat.especie es WHERE es.codigo_especie = tm.codigo_especie AND tm.operacao = 'S' AND tm.ordem_servico = 'I' AND tm.INFORMAR_ORDEM_SERVICO = 1
/

--@ Title species list
SELECT /*PRG #4773*/ codigo_especie "Código", descricao "Descrição" FROM zelta_fin.especie_titulo
/

--@ Label layout list
SELECT /*PRG #4773*/ ID_LAYOUT_EXP "Código", DESCRICAO "Descrição" FROM ZELTA_VEN.LAYOUT_EXP WHERE ATIVO = 1
/

--@ Blocking reason list
SELECT /*PRG #4773*/ ID_MOTIVO_BLOQUEIO_MATERIAL "Código", DESCRICAO "Descrição" FROM ZELTA_MAT.MOTIVO_BLOQUEIO_MATERIAL WHERE ATIVO = 1 AND TIPO = 'B'
/

--@ Warehouse list
SELECT /*PRG #4773*/ A.CODIGO_ALMOXARIFADO "Código", A.NOME "Descrição" FROM ZELTA_MAT.V_ALMOXARIFADO A WHERE A.CODIGO_EMPRESA = 1
/

--@ Sector list
SELECT /*PRG #4773*/ CODIGO_SETOR "Código", DESCRICAO "Descrição" FROM ZELTA_PCP.SETOR_INDUSTRIA WHERE ATIVO = 1
/

--@ Block reason list
SELECT /*PRG #4773*/ CODIGO_MOTIVO_BLOQUEIO "Código", DESCRICAO "Descrição" FROM ZELTA_PCP.MOTIVO_BLOQUEIO WHERE ATIVO = 1 AND TIPO = 'B'
/

--@ Q_CONFIG_ZELTA
select c.FAIXA_NUMERICA_ATIVAR
     , c.FAIXA_NUMERICA_PRODUTO_INI
     , c.FAIXA_NUMERICA_PRODUTO_FIM
     , c.FAIXA_NUMERICA_SUPRIMENTO_INI
     , c.FAIXA_NUMERICA_SUPRIMENTO_FIM
     , c.FAIXA_NUMERICA_SERVICO_INI
     , c.FAIXA_NUMERICA_SERVICO_FIM
     , c.FAIXA_NUMERICA_USUARIO
     , c.FAIXA_NUMERICA_DATA_ATIVACAO
  from ZELTA.CONFIG_ZELTA c
/

--@ upd_CONFIG_ZELTA
--@ :FAIXA_NUMERICA_ATIVAR = 1
--@ :FAIXA_NUMERICA_SUPRIMENTO_INI = 1
--@ :FAIXA_NUMERICA_SUPRIMENTO_FIM = 5
--@ :FAIXA_NUMERICA_PRODUTO_INI = 10
--@ :FAIXA_NUMERICA_PRODUTO_FIM = 20
--@ :FAIXA_NUMERICA_SERVICO_INI = 30
--@ :FAIXA_NUMERICA_SERVICO_FIM = 40
--@ :FAIXA_NUMERICA_USUARIO = 'DEMO'
--@ :FAIXA_NUMERICA_DATA_ATIVACAO = '2026-12-15 10:00:00'
update ZELTA.CONFIG_ZELTA 
   set  
       FAIXA_NUMERICA_ATIVAR =:FAIXA_NUMERICA_ATIVAR
     , FAIXA_NUMERICA_PRODUTO_INI =:FAIXA_NUMERICA_PRODUTO_INI
     , FAIXA_NUMERICA_PRODUTO_FIM =:FAIXA_NUMERICA_PRODUTO_FIM
     , FAIXA_NUMERICA_SUPRIMENTO_INI =:FAIXA_NUMERICA_SUPRIMENTO_INI
     , FAIXA_NUMERICA_SUPRIMENTO_FIM =:FAIXA_NUMERICA_SUPRIMENTO_FIM
     , FAIXA_NUMERICA_SERVICO_INI =:FAIXA_NUMERICA_SERVICO_INI
     , FAIXA_NUMERICA_SERVICO_FIM =:FAIXA_NUMERICA_SERVICO_FIM
     , FAIXA_NUMERICA_USUARIO =:FAIXA_NUMERICA_USUARIO
     , FAIXA_NUMERICA_DATA_ATIVACAO =:FAIXA_NUMERICA_DATA_ATIVACAO
/

--@ qryTipoLigacao
SELECT T.*
FROM
    ZELTA_FIS.V_TIPO_LIGACAO T
ORDER BY T.CODIGO
/

--@ qryGrupoTensao
SELECT T.*
FROM
    ZELTA_FIS.V_GRUPO_TENSAO T
ORDER BY T.CODIGO
/

--@ Q_MateriaisBRC (outer join written as LEFT JOIN)
--@ :codigo_empresa = 1.0
select f.codigo_familia , 
       f.nome descricao_familia ,
       g.codigo_grupo , 
       g.nome descricao_grupo ,
       l.codigo_linha , 
       l.descricao descricao_linha  ,
       l.sequencial_linha   
  from  zelta_mat.grupo g 
  join  zelta_mat.familia f on f.codigo_familia = g.codigo_familia
  left join zelta_ven.linha l on l.sequencial_linha = g.sequencial_linha 
  where g.ativo               = 1
    and exists (select 1
                 from zelta_mat.material m  ,
                      zelta_mat.almoxarifado al ,
                      zelta_mat.familia fa
                 where m.codigo_familia = g.codigo_familia
                   and m.codigo_grupo   = g.codigo_grupo
                   and fa.codigo_familia = m.codigo_familia
                   and m.situacao = 'D'
                   and nvl(m.codigo_almoxarifado, fa.codigo_almoxarifado)  = al.codigo_almoxarifado
                   and al.codigo_empresa      = :codigo_empresa  )
    order by f.codigo_familia , g.codigo_grupo
/

--@ upd_MateriaisBRC
--@ :sequencial_linha = 2
--@ :old_codigo_grupo = 1
--@ :old_codigo_familia = 1
update zelta_mat.grupo 
  set sequencial_linha = :sequencial_linha 
  where codigo_grupo = :old_codigo_grupo
     and codigo_familia = :old_codigo_familia
/

--@ Product line lookup
select l.codigo_linha "Código" ,            l.descricao "Descrição"         from zelta_ven.linha l               order by l.codigo_linha            
/

--@ Q_MaterialSaidaCodBarras
--@ :codigo_empresa = 1.0
select s.id_material_saida_codbarras,
       s.codigo_empresa,
       s.codigo_material,
       s.tipo_codigo_barra,
       m.nome,
       m.codigo_familia,
       m.codigo_familia || ' - ' || m.familia familia,
       m.codigo_grupo,
       m.codigo_grupo || ' - ' || m.grupo grupo
  from zelta_mat.material_saida_codbarras s,
       zelta_mat.v_material m
 where m.codigo_material = s.codigo_material
   and s.codigo_empresa  = :codigo_empresa
 order by m.codigo_familia, m.codigo_grupo, s.codigo_material
/

--@ UP_MaterialSaidaCodBarras modify
--@ :id_material_saida_codbarras = 1
--@ :codigo_empresa = 1
--@ :codigo_material = 1
--@ :tipo_codigo_barra = 1
--@ :old_id_material_saida_codbarras = 1
--@ :old_codigo_empresa = 1
update zelta_mat.material_saida_codbarras
   set id_material_saida_codbarras = :id_material_saida_codbarras,
       codigo_empresa = :codigo_empresa,
       codigo_material = :codigo_material,
       tipo_codigo_barra = :tipo_codigo_barra
 where id_material_saida_codbarras = :old_id_material_saida_codbarras
   and codigo_empresa = :old_codigo_empresa
/

--@ UP_MaterialSaidaCodBarras delete
--@ :old_id_material_saida_codbarras = 2
--@ :old_codigo_empresa = 1
delete from zelta_mat.material_saida_codbarras
 where id_material_saida_codbarras = :old_id_material_saida_codbarras
   and codigo_empresa = :old_codigo_empresa
/

--@ Add the picked materials
--@ :codigo_empresa = 1.0
insert into zelta_mat.material_saida_codbarras(id_material_saida_codbarras,
codigo_empresa,
codigo_material,
tipo_codigo_barra)
select zelta_mat.sq_material_saida_codbarras.nextval id_material_saida_codbarras, tmp.*
from (
select distinct
:codigo_empresa codigo_empresa,
m.codigo_material,
0 tipo_codigo_barra
from zelta_mat.material m
where exists (select 1 from zelta.clausula_in where chave = 1 and numero = m.codigo_material)
) tmp
/

--@ Q_TipoCodBarras
select 0 ID, 'Simples' descricao from Dual
union all
select 1 ID, 'Prefixo 2' descricao from Dual
/

--@ Auto-text lookup
SELECT ATXT.ID_AUTO_TEXTO "Código", ATXT.NOME "Descrição", ATXT.ASSUNTO "Assunto"
  FROM ZELTA.AUTO_TEXTO ATXT
 WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 2
 ORDER BY ATXT.ID_AUTO_TEXTO ASC
/

--@ Employee lookup
--@ :wordsearch = '%'
SELECT f.nome "Nome", f.codigo_funcionario "Código"
  FROM zelta_rh.funcionario f, zelta_ven.v_entidade e
 WHERE f.id_entidade = e.id_entidade
 and f.nome like :wordsearch
/

--@ Responsible employee
--@ :funcionario = 1
SELECT /*PRG #4773*/ Codigo_Funcionario, nome, id_entidade FROM ZELTA_RH.Funcionario
WHERE Codigo_Funcionario = :funcionario
/

--@ Q_DevolucaoFinanceiraDefault
--@ first INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, CARACTER) VALUES (10, 'SD')
SELECT V.*
  FROM ZELTA_MAT.V_DEVOLUCAO_FINANCEIRA_DEFAULT V
 WHERE V.CODIGO IN (SELECT CARACTER FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 10)
/

--@ Return category list
SELECT cp.sequencial_categoria_pedido "Código", cp.descricao "Descrição" FROM zelta_ven.categoria_pedido cp WHERE cp.ativa = 1 AND cp.operacao = 'D' ORDER BY cp.categoria_default DESC
/

--@ Agent list
SELECT r.codigo_representante "Código", e.fantasia "Nome Fantasia" FROM zelta_fin.representante r, zelta_ven.v_entidade e WHERE r.id_entidade = e.id_entidade ORDER BY e.fantasia
/

--@ Price table list
SELECT t.numero_tabela "Número", t.descricao "Descrição" FROM zelta_ven.tabela_preco t WHERE t.cancelado <> 1
/

--@ Payment condition list
SELECT p.codigo_condicao_pagamento "Código", p.descricao "Descrição" FROM zelta_ven.condicao_pagamento p ORDER BY p.descricao
/

--@ Collection species list
SELECT c.id_especie_cobranca "Código", c.descricao "Descrição", decode(c.tipo, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista', c.tipo) "Tipo" FROM zelta_fin.especie_cobranca c ORDER BY c.descricao
/

--@ Settlement type list
SELECT codigo_tipo_baixa "Código", descricao "Descrição" FROM zelta_fin.tipo_baixa
/

--@ Advance settlement type list
SELECT t.codigo_tipo_baixa "Código", t.descricao "Descrição" FROM zelta_fin.tipo_baixa t WHERE t.tipo = 'N' ORDER BY t.codigo_tipo_baixa
/

--@ Company list
SELECT e.Codigo_Empresa "Código", e.razao_social "Razão Social" FROM zelta_fis.empresa e ORDER BY e.Codigo_Empresa
/

--@ Currency list
SELECT i.Codigo_Indice "Código", i.descricao "Descrição" FROM zelta_fin.indice i ORDER BY i.Codigo_Indice
/

--@ Chart of accounts list
SELECT Conta "Conta", Classificacao "Classificação", Descricao "Descrição"
  FROM zelta_fis.conta_contabil
 WHERE Ativa = 1
   AND (codigo_empresa = 1 OR codigo_empresa IN (SELECT codigo_empresa FROM zelta_fis.filial WHERE codigo_empresa_filial = 1))
   AND zelta_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0
 ORDER BY Classificacao
/

--@ Account check (advance)
--@ :conta = 1004.0
--@ :codigo_empresa = 1
SELECT codigo_conta_contabil, descricao, possui_centro_custo
  FROM zelta_fis.conta_contabil
 WHERE conta = :conta
   AND ativa = 1
   AND (codigo_empresa = :codigo_empresa OR codigo_empresa IN (SELECT codigo_empresa FROM zelta_fis.filial WHERE codigo_empresa_filial = :codigo_empresa))
   AND zelta_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0
/

--@ Title species list (returns)
SELECT et.codigo_especie "Código", et.descricao "Descrição" FROM zelta_fin.especie_titulo et ORDER BY et.descricao
/

--@ Species check
--@ :codigo_especie = 'DP'
SELECT c.sequencial_especie_titulo, 
       c.descricao 
  FROM zelta_fin.especie_titulo c 
 WHERE c.codigo_especie = :codigo_especie 
/

--@ Cost object list
SELECT codigo_objeto_custo "Código", descricao "Descrição" FROM zelta_ger.objeto_custo WHERE ativo = 1 ORDER BY descricao
/

--@ Occurrence list
SELECT OP.ID_OCORRENCIA_PAGAR "Código", OP.DESCRICAO "Descrição" FROM ZELTA_FIN.OCORRENCIA_PAGAR OP WHERE OP.TIPO_MODIFICACAO = 'A' ORDER BY OP.DESCRICAO
/

--@ VinculaObjetoCustoAdto
--@ :conta = 1003
SELECT c.conta,
       c.possui_centro_custo,
       (SELECT COUNT(*) FROM zelta_fis.conta_contabil_objeto_custo co WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,
       CASE WHEN (SELECT COUNT(*) FROM zelta_fis.conta_contabil_objeto_custo co WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) = 1
            THEN (SELECT co.codigo_objeto_custo FROM zelta_fis.conta_contabil_objeto_custo co WHERE co.codigo_conta_contabil = c.codigo_conta_contabil)
       END codigo_objeto_custo,
       c.codigo_conta_contabil,
       oc.descricao
  FROM zelta_fis.conta_contabil c
  JOIN zelta_ger.empenho e ON e.codigo_empenho = c.conta
  LEFT JOIN zelta_ger.objeto_custo oc ON oc.codigo_objeto_custo =
       (SELECT MIN(co.codigo_objeto_custo) FROM zelta_fis.conta_contabil_objeto_custo co WHERE co.codigo_conta_contabil = c.codigo_conta_contabil)
 WHERE c.conta = :conta
/

--@ Q_Participantes
--@ :ID_PARAMETRO_MATERIAIS = 1.0
SELECT P.ID_PARAMETRO_MATERIAIS, P.ID_PARAM_COTACAO_PARTICIPANTE, P.VALOR_INICIAL, P.VALOR_FINAL, P.QUANTIDADE_PARTICIPANTE
  FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE P
 WHERE P.ID_PARAMETRO_MATERIAIS = :ID_PARAMETRO_MATERIAIS
 ORDER BY P.VALOR_INICIAL
/

--@ updParticipantes insert
--@ :ID_PARAMETRO_MATERIAIS = 1
--@ :ID_PARAM_COTACAO_PARTICIPANTE = 3
--@ :VALOR_INICIAL = 5000.01
--@ :VALOR_FINAL = 10000
--@ :QUANTIDADE_PARTICIPANTE = 5
INSERT INTO ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE
  (ID_PARAMETRO_MATERIAIS, ID_PARAM_COTACAO_PARTICIPANTE, VALOR_INICIAL, VALOR_FINAL, QUANTIDADE_PARTICIPANTE)
VALUES
  (:ID_PARAMETRO_MATERIAIS, :ID_PARAM_COTACAO_PARTICIPANTE, :VALOR_INICIAL, :VALOR_FINAL, :QUANTIDADE_PARTICIPANTE)
/

--@ updParticipantes modify
--@ :ID_PARAMETRO_MATERIAIS = 1
--@ :ID_PARAM_COTACAO_PARTICIPANTE = 1
--@ :VALOR_INICIAL = 1
--@ :VALOR_FINAL = 900
--@ :QUANTIDADE_PARTICIPANTE = 3
--@ :OLD_ID_PARAMETRO_MATERIAIS = 1
--@ :OLD_ID_PARAM_COTACAO_PARTICIPANTE = 1
UPDATE ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE
   SET ID_PARAMETRO_MATERIAIS = :ID_PARAMETRO_MATERIAIS,
       ID_PARAM_COTACAO_PARTICIPANTE = :ID_PARAM_COTACAO_PARTICIPANTE,
       VALOR_INICIAL = :VALOR_INICIAL,
       VALOR_FINAL = :VALOR_FINAL,
       QUANTIDADE_PARTICIPANTE = :QUANTIDADE_PARTICIPANTE
 WHERE ID_PARAMETRO_MATERIAIS = :OLD_ID_PARAMETRO_MATERIAIS
   AND ID_PARAM_COTACAO_PARTICIPANTE = :OLD_ID_PARAM_COTACAO_PARTICIPANTE
/

--@ updParticipantes delete
--@ :OLD_ID_PARAMETRO_MATERIAIS = 1
--@ :OLD_ID_PARAM_COTACAO_PARTICIPANTE = 2
DELETE FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE
 WHERE ID_PARAMETRO_MATERIAIS = :OLD_ID_PARAMETRO_MATERIAIS
   AND ID_PARAM_COTACAO_PARTICIPANTE = :OLD_ID_PARAM_COTACAO_PARTICIPANTE
/

--@ Q_Confirmacao (band overlap)
--@ :ID_PARAMETRO_MATERIAIS = 1
--@ :VALOR_INICIAL = 1000
--@ :VALOR_FINAL = 2000
--@ :PARTICIPANTES = 3
SELECT 0 SITUACAO, P.VALOR_INICIAL, P.VALOR_FINAL, P.QUANTIDADE_PARTICIPANTE
  FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE P
 WHERE P.ID_PARAMETRO_MATERIAIS = :ID_PARAMETRO_MATERIAIS
   AND P.VALOR_INICIAL BETWEEN :VALOR_INICIAL AND :VALOR_FINAL
UNION
SELECT 1 SITUACAO, P.VALOR_INICIAL, P.VALOR_FINAL, P.QUANTIDADE_PARTICIPANTE
  FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE P
 WHERE P.ID_PARAMETRO_MATERIAIS = :ID_PARAMETRO_MATERIAIS
   AND P.VALOR_FINAL BETWEEN :VALOR_INICIAL AND :VALOR_FINAL
UNION
SELECT 2 SITUACAO, P.VALOR_INICIAL, P.VALOR_FINAL, P.QUANTIDADE_PARTICIPANTE
  FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE P
 WHERE P.ID_PARAMETRO_MATERIAIS = :ID_PARAMETRO_MATERIAIS
   AND P.QUANTIDADE_PARTICIPANTE = :PARTICIPANTES
UNION
SELECT 0 SITUACAO, P.VALOR_INICIAL, P.VALOR_FINAL, P.QUANTIDADE_PARTICIPANTE
  FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE P
 WHERE P.ID_PARAMETRO_MATERIAIS = :ID_PARAMETRO_MATERIAIS
   AND P.VALOR_INICIAL < :VALOR_INICIAL AND P.VALOR_FINAL > :VALOR_FINAL
 ORDER BY 1
/

--@ Q_Compras_Usuarios
--@ :codigo_empresa = 1.0
select * from zelta_mat.parametro_materiais_usuario_cp
 where codigo_empresa = :codigo_empresa
/

--@ Purchasing user lookup
--@ :codigo_empresa = 1
--@ :WordSearch = '%'
SELECT name "Usuário", user# "Código"
  FROM sys.user$
 WHERE EXISTS (SELECT 1
                 FROM sys.sysauth$ privs, sys.user$ role
                WHERE privs.grantee# = user$.user#
                  AND privs.privilege# = role.user#
                  AND role.name = 'ZELTA_USER')
   AND name NOT IN (SELECT usuario FROM zelta_mat.parametro_materiais_usuario_cp WHERE codigo_empresa = :codigo_empresa)
    AND name like :WordSearch
/

--@ Add a purchasing user
--@ :USUARIO = 'DEMO'
--@ :CODIGO_EMPRESA = 1
insert into zelta_mat.parametro_materiais_usuario_cp 
(ID_PARAMETRO_MATERIAIS_USUARIO, USUARIO, CODIGO_EMPRESA)
values 
(ZELTA_MAT.SQ_PARAMETRO_MATERIAIS_USUARIO.NEXTVAL, :USUARIO, :CODIGO_EMPRESA)
/

--@ Remove a purchasing user
--@ :ID_PARAMETRO_MATERIAIS_USUARIO = 1
DELETE zelta_mat.parametro_materiais_usuario_cp 
 WHERE ID_PARAMETRO_MATERIAIS_USUARIO = :ID_PARAMETRO_MATERIAIS_USUARIO
/

--@ Supplier list
SELECT Razao_Social "Razão Social", Codigo_Fornecedor "Código" FROM ZELTA_MAT.FORNECEDOR
/

--@ Supplier check
--@ :CODIGO_FORNECEDOR = 1
SELECT RAZAO_SOCIAL DESCRICAO
  FROM ZELTA_MAT.FORNECEDOR        
 WHERE CODIGO_FORNECEDOR   = :CODIGO_FORNECEDOR          
/

--@ DIFAL account list
SELECT CC.DESCRICAO "Descrição", CC.CONTA "Conta"
  FROM ZELTA_FIS.CONTA_CONTABIL CC
 WHERE CC.ATIVA = 1
   AND CC.VISIVEL_FINANCEIRO = 1
   AND (CC.CODIGO_EMPRESA = 1 OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = 1))
   AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0
/

--@ DIFAL account check
--@ :conta = 1006
--@ :codigo_empresa = 1
SELECT codigo_conta_contabil, Ativa, descricao
  FROM zelta_fis.conta_contabil
 WHERE conta = :conta
   AND visivel_financeiro = 1
   AND (codigo_empresa = :codigo_empresa OR codigo_empresa IN (SELECT codigo_empresa FROM zelta_fis.filial WHERE codigo_empresa_filial = :codigo_empresa))
   AND zelta_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0
/

--@ Cost objects bound to an account
--@ :codigo_conta_contabil = 104
SELECT COUNT(*) QTDE FROM zelta_fis.conta_contabil_objeto_custo WHERE codigo_conta_contabil = :codigo_conta_contabil
/

--@ Cost object list bound to the account
SELECT Descricao "Descrição", Codigo_Objeto_Custo "Código"
  FROM ZELTA_GER.OBJETO_CUSTO
 WHERE Ativo = 1
   AND EXISTS (SELECT 1 FROM zelta_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo = OBJETO_CUSTO.CODIGO_OBJETO_CUSTO AND co.codigo_conta_contabil = 104)
/

--@ Cost object check
--@ :CODIGO_OBJETO_CUSTO = 2
SELECT ATIVO, DESCRICAO        
  FROM ZELTA_GER.OBJETO_CUSTO  
 WHERE CODIGO_OBJETO_CUSTO   = :CODIGO_OBJETO_CUSTO   
   AND EXISTS (SELECT 1 FROM zelta_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo = 2 AND co.codigo_conta_contabil = 104)
/

--@ Q_Inconsistencia
--@ first BEGIN ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;
select i.*,
       substr(i.descricao_erro, 1, 250) descricao
  from zelta_fis.inconsistencia_contabilizacao i
order by i.data,
         i.especie
/
