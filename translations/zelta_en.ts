<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>Aba_Alcada</name>
    <message>
        <source>Utiliza Alçada Mínimo</source>
        <translation>Uses Minimum Approval Level</translation>
    </message>
</context>
<context>
    <name>Aba_Compras</name>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Fator Estoque Segurança</source>
        <translation>Safety Stock Factor</translation>
    </message>
    <message>
        <source>Considerar Desconto O.C. na Nota de Entrada</source>
        <translation>Consider P.O. Discount on the Receipt Invoice</translation>
    </message>
    <message>
        <source>Permite Objeto de Custo Relacionado a bem baixado </source>
        <translation>Allow Cost Object Related to a written-off asset </translation>
    </message>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Financial Distribution</translation>
    </message>
    <message>
        <source>Direta</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Única</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Por Item</source>
        <translation>Per Item</translation>
    </message>
    <message>
        <source>Formato Condição Pagamento</source>
        <translation>Payment Term Format</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Instalments</translation>
    </message>
    <message>
        <source>Prazo Pagamento em Dias</source>
        <translation>Payment Term in Days</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Requisition</translation>
    </message>
    <message>
        <source>Solicitação Automática</source>
        <translation>Automatic Requisition</translation>
    </message>
    <message>
        <source>Funcionário Responsável</source>
        <translation>Responsible Employee</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Única Solicitação de Compra por Material</source>
        <translation>Single Purchase Requisition per Material</translation>
    </message>
    <message>
        <source>Enquanto Não Tiver Aprovada</source>
        <translation>While Not Approved</translation>
    </message>
    <message>
        <source>Enquanto Não Tiver Gerado O.C</source>
        <translation>While No P.O. Generated</translation>
    </message>
    <message>
        <source>Notificar Solicitação de Compra Aprovada</source>
        <translation>Notify Approved Purchase Requisition</translation>
    </message>
    <message>
        <source>Auto Texto</source>
        <translation>Auto Text</translation>
    </message>
    <message>
        <source>Notificar Solicitação de Compra Reprovada</source>
        <translation>Notify Rejected Purchase Requisition</translation>
    </message>
    <message>
        <source>Notificar Processo de Compra Liberado para Aprovação</source>
        <translation>Notify Purchase Process Released for Approval</translation>
    </message>
    <message>
        <source>Notificar Ordem de Compra Aprovada</source>
        <translation>Notify Approved Purchase Order</translation>
    </message>
    <message>
        <source>Notificar Ordem de Compra Reprovada</source>
        <translation>Notify Rejected Purchase Order</translation>
    </message>
    <message>
        <source>Notificar Nota de Entrada Fechada</source>
        <translation>Notify Closed Receipt Invoice</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Quotation</translation>
    </message>
    <message>
        <source>Tamanho Máximo Anexo(Mega)</source>
        <translation>Maximum Attachment Size(Mega)</translation>
    </message>
    <message>
        <source>Mb</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Permitir mais que um Vencedor para o mesmo Material</source>
        <translation>Allow more than one Winner for the same Material</translation>
    </message>
    <message>
        <source>Formato E-Mail / Web</source>
        <translation>E-Mail / Web Format</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Participantes</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Processo Web</source>
        <translation>Web Process</translation>
    </message>
    <message>
        <source>Utiliza Processo WEB</source>
        <translation>Use WEB Process</translation>
    </message>
    <message>
        <source>URL Aplicação WEB</source>
        <translation>WEB Application URL</translation>
    </message>
    <message>
        <source>URL Criptografia</source>
        <translation>Encryption URL</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Percentual Tolerância para Alteração de Prazo de Pagamento (Baseado no Prazo Médio)</source>
        <translation>Tolerance for Changing the Payment Term (Based on the Average Term)</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Cálculo Prazo Entrega da Ordem Compra a partir</source>
        <translation>Purchase Order Delivery Term Counted from</translation>
    </message>
    <message>
        <source>Data Emissão da O.C.</source>
        <translation>P.O. Issue Date</translation>
    </message>
    <message>
        <source>Data Aprovação da O.C.</source>
        <translation>P.O. Approval Date</translation>
    </message>
    <message>
        <source>Data Envio da O.C.</source>
        <translation>P.O. Sending Date</translation>
    </message>
    <message>
        <source>Imprime Prazo de Pagamento na Ordem Compra</source>
        <translation>Print Payment Term on the Purchase Order</translation>
    </message>
    <message>
        <source>Por Data Vencimento</source>
        <translation>By Due Date</translation>
    </message>
    <message>
        <source>Por Dias Vencimento</source>
        <translation>By Days to Due Date</translation>
    </message>
    <message>
        <source>Follow-Up</source>
        <translation>Follow-Up</translation>
    </message>
    <message>
        <source>Enviar Notificação Prazo Entrega</source>
        <translation>Send Delivery Term Notification</translation>
    </message>
    <message>
        <source>Percentual Tempo Atingido</source>
        <translation>Percentage of Time Elapsed</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source> Serviço </source>
        <translation> Service </translation>
    </message>
    <message>
        <source>ID Job</source>
        <translation>Job ID</translation>
    </message>
    <message>
        <source>Última Execução</source>
        <translation>Last Run</translation>
    </message>
    <message>
        <source>Próxima Execução</source>
        <translation>Next Run</translation>
    </message>
    <message>
        <source>Horário Execução</source>
        <translation>Run Time</translation>
    </message>
    <message>
        <source>Envio Manual Pendências Entrega</source>
        <translation>Manual Sending of Pending Deliveries</translation>
    </message>
    <message>
        <source>Utiliza Notify</source>
        <translation>Use Notify</translation>
    </message>
    <message>
        <source>Monitoramento</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Monitorar Processo Compra</source>
        <translation>Monitor Purchase Process</translation>
    </message>
    <message>
        <source>Qtd. Horas Solicitação Urgente</source>
        <translation>Hours for Urgent Requisition</translation>
    </message>
    <message>
        <source>Qtd. Horas Solicitação Normal</source>
        <translation>Hours for Normal Requisition</translation>
    </message>
    <message>
        <source>Qtd. Horas Processo Compra</source>
        <translation>Hours for Purchase Process</translation>
    </message>
    <message>
        <source>Qtd. Horas Requisição Material</source>
        <translation>Hours for Material Requisition</translation>
    </message>
    <message>
        <source>e-Mail Destinatário</source>
        <translation>Recipient e-Mail</translation>
    </message>
    <message>
        <source>e-Mail Destinatário C.C</source>
        <translation>Recipient e-Mail C.C</translation>
    </message>
    <message>
        <source>Reenviar Monitoramento</source>
        <translation>Resend Monitoring</translation>
    </message>
    <message>
        <source>Qtd. Horas Reenvio</source>
        <translation>Hours to Resend</translation>
    </message>
    <message>
        <source>Usuários</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Permissão para Baixar Divergência Nota Entrada Suprimentos</source>
        <translation>Permission to Settle Supplies Receipt Invoice Divergences</translation>
    </message>
    <message>
        <source>Inclui Usuário</source>
        <translation>Add User</translation>
    </message>
    <message>
        <source>Exclui Usuário</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Initial Value</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Final Value</translation>
    </message>
    <message>
        <source>Quantidade Participantes</source>
        <translation>Number of Participants</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Valor final deve ser maior que o valor inicial.</source>
        <translation>The final value must be greater than the initial value.</translation>
    </message>
</context>
<context>
    <name>Aba_CustoMedio</name>
    <message>
        <source>Desconto Produtos com Substituição PIS/COFINS</source>
        <translation>Discount Products with PIS/COFINS Substitution</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
</context>
<context>
    <name>Aba_DIFAL</name>
    <message>
        <source>Marcar automaticamente o Diferencial de Alíquota do Grupo Estoque da Nota de Entrada</source>
        <translation>Automatically mark the Rate Differential of the Receipt Invoice Stock Group</translation>
    </message>
    <message>
        <source>Gerar Titulo a Pagar para o Diferencial de Alíquota</source>
        <translation>Generate Payable Title for the Rate Differential</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Receipt Invoice</translation>
    </message>
    <message>
        <source>Parametrizado</source>
        <translation>Configured</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Prefixo Documento</source>
        <translation>Document Prefix</translation>
    </message>
    <message>
        <source>Dia Vencimento</source>
        <translation>Due Day</translation>
    </message>
    <message>
        <source>Fato Gerador Vencimento</source>
        <translation>Due Date Trigger</translation>
    </message>
    <message>
        <source>Competência</source>
        <translation>Accrual</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>Vencimento no Próximo Mês</source>
        <translation>Due in the Next Month</translation>
    </message>
    <message>
        <source>Antecipa dia vencimento caso este não seja dia útil</source>
        <translation>Bring the due day forward when it is not a business day</translation>
    </message>
</context>
<context>
    <name>Aba_Devolucao</name>
    <message>
        <source>Devolução de Nota de Entrada com Recepção Física</source>
        <translation>Return of Receipt Invoice with Physical Receiving</translation>
    </message>
    <message>
        <source>Categoria Saída</source>
        <translation>Outgoing Category</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Tabela Preço</source>
        <translation>Price Table</translation>
    </message>
    <message>
        <source>Condição Pagamento</source>
        <translation>Payment Condition</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Collection Type</translation>
    </message>
    <message>
        <source>Financeiro</source>
        <translation>Financial</translation>
    </message>
    <message>
        <source>Permite alterar Devolução Financeira</source>
        <translation>Allow changing the Financial Return</translation>
    </message>
    <message>
        <source>Default Suprimento</source>
        <translation>Supplies Default</translation>
    </message>
    <message>
        <source>Default Matéria-Prima</source>
        <translation>Raw Material Default</translation>
    </message>
    <message>
        <source>Devolução Financeira</source>
        <translation>Financial Return</translation>
    </message>
    <message>
        <source>Utiliza Abatimento de Título</source>
        <translation>Use Title Deduction</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Write-off Type</translation>
    </message>
    <message>
        <source>Gerar Título Receber</source>
        <translation>Generate Receivable Title</translation>
    </message>
    <message>
        <source>Empresa local</source>
        <translation>Local company</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Conta Contabil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Espécie Título</source>
        <translation>Title Type</translation>
    </message>
    <message>
        <source>Dias para Vencimento</source>
        <translation>Days to Due Date</translation>
    </message>
    <message>
        <source>Gerar Adiantamento</source>
        <translation>Generate Advance</translation>
    </message>
    <message>
        <source>Empresa Local</source>
        <translation>Local Company</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Gerar Ocorrência</source>
        <translation>Generate Occurrence</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
</context>
<context>
    <name>Aba_Geral</name>
    <message>
        <source>Porta Impressão Etiquetas</source>
        <translation>Label Printer Port</translation>
    </message>
    <message>
        <source>Período Consumo Compra</source>
        <translation>Purchase Consumption Period</translation>
    </message>
    <message>
        <source>Complemento Título</source>
        <translation>Title Complement</translation>
    </message>
    <message>
        <source>Espécie Título</source>
        <translation>Title Kind</translation>
    </message>
    <message>
        <source>Imprime Etiqueta Código de Barras</source>
        <translation>Print Barcode Label</translation>
    </message>
    <message>
        <source>Isenta IPI</source>
        <translation>IPI Exempt</translation>
    </message>
    <message>
        <source>Utiliza Devolução  Funcionário (Requisições).</source>
        <translation>Uses Employee  Return (Requisitions).</translation>
    </message>
    <message>
        <source>Data Início Transferências</source>
        <translation>Transfers Start Date</translation>
    </message>
    <message>
        <source>Layout Etiqueta Material</source>
        <translation>Material Label Layout</translation>
    </message>
    <message>
        <source>Validar Valor Combinado CTe na Nota de Entrada</source>
        <translation>Validate CTe Agreed Value on Entry Invoice</translation>
    </message>
    <message>
        <source>Utiliza Workflow para Produtos</source>
        <translation>Uses Workflow for Products</translation>
    </message>
    <message>
        <source>Motivo Bloqueio Inclusão</source>
        <translation>Insert Block Reason</translation>
    </message>
    <message>
        <source>Motivo Bloqueio Alteração</source>
        <translation>Change Block Reason</translation>
    </message>
</context>
<context>
    <name>Aba_NormativaBRC</name>
    <message>
        <source>Utiliza Normativa BRC na Rastreabilidade do Recebimento</source>
        <translation>Use BRC Standard in Receipt Traceability</translation>
    </message>
    <message>
        <source>Configuração conversão Material para Produto</source>
        <translation>Material to Product Conversion Settings</translation>
    </message>
    <message>
        <source>Alterar Configurações</source>
        <translation>Change Settings</translation>
    </message>
    <message>
        <source>Recepção de Materiais Rastreados</source>
        <translation>Reception of Traced Materials</translation>
    </message>
    <message>
        <source>Almoxarifado Recepção</source>
        <translation>Reception Warehouse</translation>
    </message>
    <message>
        <source>Enviar itens recepcionados ao Controle de Qualidade</source>
        <translation>Send received items to Quality Control</translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Responsible Sector</translation>
    </message>
    <message>
        <source>Motivo Bloqueio</source>
        <translation>Block Reason</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Linha Produto</source>
        <translation>Product Line</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>Aba_NotaEnergia</name>
    <message>
        <source>Tipo Ligação</source>
        <translation>Connection Type</translation>
    </message>
    <message>
        <source>Grupo Tensão</source>
        <translation>Voltage Group</translation>
    </message>
</context>
<context>
    <name>Aba_Requisicoes</name>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Utiliza Leitura Cracha</source>
        <translation>Uses Badge Reading</translation>
    </message>
    <message>
        <source>Imprime Vale Funcionário na Saída do Material</source>
        <translation>Print Employee Voucher on Material Exit</translation>
    </message>
    <message>
        <source>Gerar Reserva Materiais para Execução Preventivas</source>
        <translation>Reserve Materials for Preventive Maintenance</translation>
    </message>
    <message>
        <source>Almoxarifado para Reservas</source>
        <translation>Warehouse for Reservations</translation>
    </message>
    <message>
        <source>Reservar Materiais para Preventivas com até</source>
        <translation>Reserve Materials for Preventive Maintenance up to</translation>
    </message>
    <message>
        <source>dias execução</source>
        <translation>days before execution</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>ID Job</source>
        <translation>Job ID</translation>
    </message>
    <message>
        <source>Horário Execução</source>
        <translation>Run Time</translation>
    </message>
    <message>
        <source>Última Execução</source>
        <translation>Last Run</translation>
    </message>
    <message>
        <source>Próxima Execução</source>
        <translation>Next Run</translation>
    </message>
    <message>
        <source>Cancelamento Automático de Requisições</source>
        <translation>Automatic Cancellation of Requisitions</translation>
    </message>
    <message>
        <source>Cancelar Requisições Pendentes </source>
        <translation>Cancel Pending Requisitions </translation>
    </message>
    <message>
        <source>Após</source>
        <translation>After</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>days</translation>
    </message>
</context>
<context>
    <name>Aba_TipoMovimentacao</name>
    <message>
        <source>Requisição</source>
        <translation>Requisition</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Direct Application</translation>
    </message>
    <message>
        <source>Entrada Balanço</source>
        <translation>Inventory Entry</translation>
    </message>
    <message>
        <source>Saída Balanço</source>
        <translation>Inventory Exit</translation>
    </message>
    <message>
        <source>Devolução Requisição</source>
        <translation>Requisition Return</translation>
    </message>
    <message>
        <source>Dias Futuros Estoque</source>
        <translation>Stock Future Days</translation>
    </message>
    <message>
        <source>Devolução Nota Entrada</source>
        <translation>Entry Invoice Return</translation>
    </message>
    <message>
        <source>Cancelamento Dev. N. Entrada</source>
        <translation>Cancel Return of Entry Inv.</translation>
    </message>
    <message>
        <source>Cancelamento Dev. N. Saída</source>
        <translation>Cancel Return of Exit Inv.</translation>
    </message>
    <message>
        <source>Baixa automática Faturamento</source>
        <translation>Automatic Billing Write-off</translation>
    </message>
    <message>
        <source>Ajuste Entrada (Recepção Física)</source>
        <translation>Adjustment Entry (Physical Receipt)</translation>
    </message>
    <message>
        <source>Ajuste Saída (Recepção Física)</source>
        <translation>Adjustment Exit (Physical Receipt)</translation>
    </message>
    <message>
        <source>Notas Referenciadas</source>
        <translation>Referenced Invoices</translation>
    </message>
    <message>
        <source>Retorno de Material Requisição</source>
        <translation>Requisition Material Return</translation>
    </message>
    <message>
        <source>Entrada Requisição Almoxarifado</source>
        <translation>Requisition Warehouse Entry</translation>
    </message>
    <message>
        <source>Ordem Serviço (Manut. Industrial)</source>
        <translation>Work Order (Industrial Maint.)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is very different from the local computer&apos;s.</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Enter one of the statuses, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Auto Texto não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Auto Text not found. Please check.</translation>
    </message>
    <message>
        <source>.:: Adivertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Funcionário Inexistente !</source>
        <translation>Employee does not exist!</translation>
    </message>
    <message>
        <source>Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Employee is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <source>Valor inicial deve ser informado.</source>
        <translation>The initial value must be entered.</translation>
    </message>
    <message>
        <source>Valor final deve ser informado.</source>
        <translation>The final value must be entered.</translation>
    </message>
    <message>
        <source>Quantidade participantes deve ser informado.</source>
        <translation>The number of participants must be entered.</translation>
    </message>
    <message>
        <source>Operação não realizada! Dados conflitante com registros já cadastrados.</source>
        <translation>Operation not performed! Data conflicts with records already registered.</translation>
    </message>
    <message>
        <source>VALOR INICIAL %1  -  VALOR FINAL %2  -  PARTICIPANTES %3</source>
        <translation>INITIAL VALUE %1  -  FINAL VALUE %2  -  PARTICIPANTS %3</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
    <message>
        <source>Para marcar Utiliza Abatimento de Título o parâmetro Gerar Título Receber precisa estar desmarcado! Verifique!</source>
        <translation>To check Use Title Deduction, the Generate Receivable Title parameter must be unchecked! Please check!</translation>
    </message>
    <message>
        <source>Para marcar Gerar Título Receber o parâmetro Utiliza Abatimento de Título precisa estar desmarcado! Verifique!</source>
        <translation>To check Generate Receivable Title, the Use Title Deduction parameter must be unchecked! Please check!</translation>
    </message>
    <message>
        <source>Para marcar Gerar Adiantamento os parâmetros Utiliza Abatimento de Título, Gerar Título Receber e Gerar Ocorrência precisam estar desmarcados! Verifique!</source>
        <translation>To check Generate Advance, the Use Title Deduction, Generate Receivable Title and Generate Occurrence parameters must be unchecked! Please check!</translation>
    </message>
    <message>
        <source>Para marcar Gerar Ocorrência os parâmetros Utiliza Abatimento de Título, Gerar Título Receber e Gerar Adiantamento precisam estar desmarcados! Verifique!</source>
        <translation>To check Generate Occurrence, the Use Title Deduction, Generate Receivable Title and Generate Advance parameters must be unchecked! Please check!</translation>
    </message>
    <message>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Agent is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Título não encontrada. Por favor verifique.</source>
        <translation>ATTENTION! Title Type not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Categoria Saída não encontrada. Por favor verifique.</source>
        <translation>ATTENTION! Outgoing Category not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Agente não encontrado. Por favor verifique.</source>
        <translation>ATTENTION! Agent not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Tabela Preço não encontrado. Por favor verifique.</source>
        <translation>ATTENTION! Price Table not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Condição Pagamento não encontrado. Por favor verifique.</source>
        <translation>ATTENTION! Payment Condition not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Cobrança não encontrado. Por favor verifique.</source>
        <translation>ATTENTION! Collection Type not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Conta Contabil não encontrada. Por favor verifique.</source>
        <translation>ATTENTION! Ledger Account not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Empresa Local não encontrada. Por favor verifique.</source>
        <translation>ATTENTION! Local Company not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Moeda não encontrada. Por favor verifique.</source>
        <translation>ATTENTION! Currency not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Cobrança não encontrada. Por favor verifique.</source>
        <translation>ATTENTION! Collection Type not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Tipo Baixa não encontrada. Por favor verifique.</source>
        <translation>ATTENTION! Write-off Type not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Objeto Custo não encontrado. Por favor verifique.</source>
        <translation>ATTENTION! Cost Object not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Ocorrência não encontrada. Por favor verifique.</source>
        <translation>ATTENTION! Occurrence not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Fornecedor não encontrado.</source>
        <translation>ATTENTION! Supplier not found.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Conta Contabil não encontrada!</source>
        <translation>ATTENTION! Ledger Account not found!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Conta Contábil Desativada!</source>
        <translation>ATTENTION! Ledger Account Deactivated!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Objeto de Custo não encontrado.</source>
        <translation>ATTENTION! Cost Object not found.</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>Cost Object is not Active!!</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!</source>
        <translation>Attention! Insertion Block Reason not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!</source>
        <translation>Attention! Change Block Reason not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Setor Responsável não localizado. Por favor verifique!</source>
        <translation>Attention! Responsible Department not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio não localizado. Por favor verifique!</source>
        <translation>Attention! Block Reason not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Linha de Produto não Encontrada no Sistema! </source>
        <translation>Attention! Product Line not Found in the System! </translation>
    </message>
    <message>
        <source>As requisições não atendidas serão canceladas automaticamente a partir do próximo dia. Confirma a operação ?</source>
        <translation>Requisitions not fulfilled will be cancelled automatically from the next day on. Do you confirm the operation?</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que a &quot;Classificação&quot; seja &quot;Devolução&quot; e a &quot;Operação&quot; de &quot;Saída&quot; !</source>
        <translation>You must enter a movement type whose &quot;Classification&quot; is &quot;Return&quot; and whose &quot;Operation&quot; is &quot;Outgoing&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a &quot;Operação&quot; seja de &quot;Entrada&quot; !</source>
        <translation>You must enter a movement type whose Kind adds value to the cost and whose &quot;Operation&quot; is &quot;Incoming&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação para Notas Referenciadas!</source>
        <translation>You must enter a movement type for Referenced Invoices!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que a &quot;Classificação&quot; seja &quot;Devolução&quot; e a &quot;Operação&quot; de &quot;Entrada&quot; !</source>
        <translation>You must enter a movement type whose &quot;Classification&quot; is &quot;Return&quot; and whose &quot;Operation&quot; is &quot;Incoming&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie incida valor no custo, atribua valor zero e a &quot;Operação&quot; seja de &quot;Entrada&quot; !</source>
        <translation>You must enter a movement type whose Kind adds value to the cost, assigns zero value and whose &quot;Operation&quot; is &quot;Incoming&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie não incida valor no custo e a &quot;Operação&quot; seja de &quot;Saída&quot; !</source>
        <translation>You must enter a movement type whose Kind adds no value to the cost and whose &quot;Operation&quot; is &quot;Outgoing&quot;!</translation>
    </message>
    <message>
        <source>Tipo de movimentação informado para o Retorno dos materiais da requisição inválido! Por favor verifique se o Tipo de Movimentação Informado é de Entrada!</source>
        <translation>The movement type entered for the Return of the requisition&apos;s materials is invalid! Please check that the Movement Type entered is Incoming!</translation>
    </message>
    <message>
        <source>Tipo de movimentação informado para a entrada dos materiais da requisição no almoxarifado de destino inválido! Por favor verifique se o Tipo de Movimentação Informado é de Entrada!</source>
        <translation>The movement type entered for the receipt of the requisition&apos;s materials in the destination warehouse is invalid! Please check that the Movement Type entered is Incoming!</translation>
    </message>
    <message>
        <source>Deseja excluir o registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
    <message>
        <source>Atenção! para ativar o controle de faixas numéricas é necessario que esteja ativa a utilização da versão mais recente do cadastro de Produtos, Suprimentos e Serviços.</source>
        <translation>Attention! To activate the numeric range control, the latest version of the Products, Supplies and Services register must be in use.</translation>
    </message>
    <message>
        <source>Suprimentos</source>
        <translation>Supplies</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Atenção! A Faixa numérica de %1 %2 conflita com a Faixa de %3.</source>
        <translation>Attention! The numeric Range of %1 %2 conflicts with the Range of %3.</translation>
    </message>
    <message>
        <source>Atenção! Informe as Faixas Numéricas para Suprimentos, Produtos e Serviços!</source>
        <translation>Attention! Enter the Numeric Ranges for Supplies, Products and Services!</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não localizado. Por favor verifique!</source>
        <translation>Attention! Warehouse not found. Please check!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação!</source>
        <translation>You must enter a movement type!</translation>
    </message>
    <message>
        <source>Não foi possível excluir! O Parâmetro desta empresa possui itens!<byte value="xd"/>Por favor, verifique na aba compras, sub-aba Usuários.</source>
        <translation>Could not delete! This company&apos;s Parameter has items!<byte value="xd"/>Please check the Purchasing tab, Users sub-tab.</translation>
    </message>
    <message>
        <source>Já existe cadastro de Parâmetros Materiais para esta empresa !</source>
        <translation>Materials Parameters are already registered for this company!</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>Invalid data type!</translation>
    </message>
</context>
<context>
    <name>F_Galeria</name>
    <message>
        <source>Galeria de controles</source>
        <translation>Control gallery</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Save and insert a new record</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Porta da impressora</source>
        <translation>Printer port</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Tipo de movimento</source>
        <translation>Movement type</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Ajuste</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Datas e números</source>
        <translation>Dates and numbers</translation>
    </message>
    <message>
        <source>Data de cadastro</source>
        <translation>Registration date</translation>
    </message>
    <message>
        <source>Horário Execução</source>
        <translation>Execution time</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Janela</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Face de botão</source>
        <translation>Button face</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Grid</translation>
    </message>
</context>
<context>
    <name>F_Parametros_Materiais</name>
    <message>
        <source>Compara os parâmetros das empresas selecionadas (duas ou mais)</source>
        <translation>Compares the parameters of the selected companies (two or more)</translation>
    </message>
    <message>
        <source>Co&amp;mparar</source>
        <translation>Co&amp;mpare</translation>
    </message>
    <message>
        <source>Parâmetros do Módulo Suprimentos</source>
        <translation>Supplies Module Parameters</translation>
    </message>
</context>
<context>
    <name>F_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
</context>
<context>
    <name>GalleryForm</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>Grupo_CodigoBarrasSaida</name>
    <message>
        <source>Utiliza Saída de Materiais com Leitura de Código de Barras</source>
        <translation>Use Material Exit with Barcode Reading</translation>
    </message>
    <message>
        <source>Bloquear requisição caso Código de Barras lido seja de material não presente na Requisição</source>
        <translation>Block the requisition when the barcode read belongs to a material not in the Requisition</translation>
    </message>
    <message>
        <source> Materiais com leitura de Código de Barras Obrigatória </source>
        <translation> Materials with Mandatory Barcode Reading </translation>
    </message>
    <message>
        <source>Inclui Material com leitura de Código de Barras Obrigatória </source>
        <translation>Add Material with Mandatory Barcode Reading </translation>
    </message>
    <message>
        <source>Exclui Material com leitura de Código de Barras Obrigatória </source>
        <translation>Remove Material with Mandatory Barcode Reading </translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tipo Código Barras</source>
        <translation>Barcode Type</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Selecione a empresa antes de incluir materiais.</source>
        <translation>Select the company before adding materials.</translation>
    </message>
</context>
<context>
    <name>Grupo_FaixasNumericas</name>
    <message>
        <source> Controle de Faixas Numéricas para Código de Suprimentos, Produtos e Serviços </source>
        <translation> Numeric Range Control for Supply, Product and Service Codes </translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Suprimentos</source>
        <translation>Supplies</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Services</translation>
    </message>
</context>
<context>
    <name>sql::Error</name>
    <message>
        <source>Outro programa está gravando; tente novamente.</source>
        <translation>Another program is saving; try again.</translation>
    </message>
</context>
<context>
    <name>ui::DataGrid</name>
    <message>
        <source>Registro %1 de %2</source>
        <translation>Record %1 of %2</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Saves and inserts a new record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Data changed. Save the record?</translation>
    </message>
    <message>
        <source>F_DetailGrid2</source>
        <translation>F_DetailGrid2</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking listing</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listing </translation>
    </message>
    <message>
        <source>F_EntryGrid2</source>
        <translation>F_EntryGrid2</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>A gravação não foi concluída: a conexão com o servidor foi perdida. Os valores continuam na tela; grave novamente.</source>
        <translation>The save did not complete: the connection to the server was lost. Your values are still on the screen; save again.</translation>
    </message>
    <message>
        <source>Sem conexão com o servidor do banco de dados. Tente novamente em alguns instantes.</source>
        <translation>No connection to the database server. Try again in a few moments.</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Available fields</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>&lt;&gt;</source>
        <translation>&lt;&gt;</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Different</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Greater</translation>
    </message>
    <message>
        <source>&lt;=</source>
        <translation>&lt;=</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Less or Equal</translation>
    </message>
    <message>
        <source>&gt;=</source>
        <translation>&gt;=</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Greater or Equal</translation>
    </message>
    <message>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Open Parenthesis</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Close Parenthesis</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Add &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Remove</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Value equal to</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Different from</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <source>Erro no filtro!<byte value="xd"/>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.<byte value="xd"/></source>
        <translation>Filter error!<byte value="xd"/>Check the SELECTION CRITERIA for errors.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>Select an available field!</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>No field was selected!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Initial Value</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Final Value</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</source>
        <translation>Invalid Date!
<byte value="xd"/>Valid style : DD/MM/YYYY</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Parametros_Materiais</name>
    <message>
        <source>Selecione duas ou mais empresas para comparar.</source>
        <translation>Select two or more companies to compare.</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Atenção! Já existe um outro JOB cadastrado no horário: </source>
        <translation>Attention! There is already another JOB scheduled at: </translation>
    </message>
    <message>
        <source>  , deseja realmente alterar o horário do JOB?</source>
        <translation>  , do you really want to change the JOB time?</translation>
    </message>
    <message>
        <source>Serviço de monitoramento CRIADO com sucesso! (Job 200000)</source>
        <translation>Monitoring service CREATED successfully! (Job 200000)</translation>
    </message>
    <message>
        <source>Serviço de monitoramento EXCLUÍDO com sucesso! (Job 200000)</source>
        <translation>Monitoring service DELETED successfully! (Job 200000)</translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>The Layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Empresa Deve Ser Informada !</source>
        <translation>Company Must Be Given !</translation>
    </message>
    <message>
        <source>Porta Impressão Etiquetas Deve Ser Informado !</source>
        <translation>Label Printer Port Must Be Given !</translation>
    </message>
    <message>
        <source>Dias Futuros Estoque Deve Ser Informado !</source>
        <translation>Future Stock Days Must Be Given !</translation>
    </message>
    <message>
        <source>Devolução Nota Entrada Deve Ser Informado !</source>
        <translation>Incoming Invoice Return Must Be Given !</translation>
    </message>
    <message>
        <source>Cancelamento Dev. N. Entrada Deve Ser Informado !</source>
        <translation>Incoming Inv. Return Cancellation Must Be Given !</translation>
    </message>
    <message>
        <source>Cancelamento Dev. N. Saída Deve Ser Informado !</source>
        <translation>Outgoing Inv. Return Cancellation Must Be Given !</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório marcar ao menos uma opção para Devolução Financeira. Por favor verifique.</source>
        <translation>Attention! At least one Financial Return option must be checked. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Devolução Financeira Default Suprimentos. Por favor verifique.</source>
        <translation>Attention! The default Supplies Financial Return must be given. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Devolução Financeira Default Matéria-Prima. Por favor verifique.</source>
        <translation>Attention! The default Raw Material Financial Return must be given. Please check.</translation>
    </message>
    <message>
        <source>Tipo Baixa Inválido !</source>
        <translation>Invalid Settlement Type !</translation>
    </message>
    <message>
        <source>Tipo Baixa Deve Ser Informado !</source>
        <translation>Settlement Type Must Be Given !</translation>
    </message>
    <message>
        <source>Informe os dados corretamente ! Informe o campo &quot;Dias&quot; maior que zero &quot;0&quot; !</source>
        <translation>Enter the data correctly ! Enter the &quot;Days&quot; field greater than zero &quot;0&quot; !</translation>
    </message>
    <message>
        <source>Auto Texto para Follow-Up não foi informado!</source>
        <translation>The Follow-Up Auto Text was not given!</translation>
    </message>
    <message>
        <source>Tipo de movimentação não permitido! Informe um tipo de movimentação de saída!</source>
        <translation>Movement type not allowed! Give an issue movement type!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Categoria Saída não localizada. Por favor verifique.</source>
        <translation>ATTENTION! Issue Category not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Agente não encontrado. Por favor verifique.</source>
        <translation>ATTENTION! Agent not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Tabela Preço não localizada. Por favor verifique.</source>
        <translation>ATTENTION! Price Table not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Condição Pagamento não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Payment Condition not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Cobrança não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Collection Species not found. Please check.</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a &quot;Operação&quot; seja de &quot;Entrada&quot; !</source>
        <translation>You must give a movement type whose Species affects the cost and whose &quot;Operation&quot; is &quot;Entry&quot; !</translation>
    </message>
    <message>
        <source>Auto Texto para Processo WEB não foi informado!</source>
        <translation>The WEB Process Auto Text was not given!</translation>
    </message>
    <message>
        <source>Auto Texto não é valido para o Processo WEB. Por favor verifique!</source>
        <translation>The Auto Text is not valid for the WEB Process. Please check!</translation>
    </message>
    <message>
        <source>Link para Processo WEB não foi informado!</source>
        <translation>The WEB Process Link was not given!</translation>
    </message>
    <message>
        <source>O campo Auto Texto não foi informado. Por favor, verifique.</source>
        <translation>The Auto Text field was not given. Please check.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Solicitação Urgente não pode ser menor que 1. Por favor, verifique.</source>
        <translation>The Urgent Request Hours field cannot be less than 1. Please check.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Solicitação Normal não pode ser menor que 1. Por favor, verifique.</source>
        <translation>The Normal Request Hours field cannot be less than 1. Please check.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Processo Compra não pode ser menor que 1. Por favor, verifique.</source>
        <translation>The Purchase Process Hours field cannot be less than 1. Please check.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Requisição Material não pode ser menor que 1. Por favor, verifique.</source>
        <translation>The Material Requisition Hours field cannot be less than 1. Please check.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Reenvio não pode ser menor que 1. Por favor, verifique.</source>
        <translation>The Resend Hours field cannot be less than 1. Please check.</translation>
    </message>
    <message>
        <source>O campo e-mail Destinatário deve estar preenchido. Por favor, verifique.</source>
        <translation>The Recipient e-mail field must be filled in. Please check.</translation>
    </message>
    <message>
        <source>Tamanho do anexo não pode ser menor ou igual a 0 Mb!</source>
        <translation>The attachment size cannot be less than or equal to 0 Mb!</translation>
    </message>
    <message>
        <source>Tamanho do anexo não pode ser maior que 100 Mb!</source>
        <translation>The attachment size cannot be greater than 100 Mb!</translation>
    </message>
    <message>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Agent is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Employee is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Empresa Local. Verifique!</source>
        <translation>Attention! When Generate Receivable Title is checked, the Local Company field must be filled in. Check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Moeda. Verifique!</source>
        <translation>Attention! When Generate Receivable Title is checked, the Currency field must be filled in. Check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Conta Contabil. Verifique!</source>
        <translation>Attention! When Generate Receivable Title is checked, the Ledger Account field must be filled in. Check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Espécie de Cobrança. Verifique!</source>
        <translation>Attention! When Generate Receivable Title is checked, the Collection Species field must be filled in. Check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Espécie Título. Verifique!</source>
        <translation>Attention! When Generate Receivable Title is checked, the Title Species field must be filled in. Check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Agente. Verifique!</source>
        <translation>Attention! When Generate Receivable Title is checked, the Agent field must be filled in. Check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Empresa Local. Verifique!</source>
        <translation>Attention! When Generate Advance is checked, the Local Company field must be filled in. Check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Espécie Título. Verifique!</source>
        <translation>Attention! When Generate Advance is checked, the Title Species field must be filled in. Check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Tipo Baixa. Verifique!</source>
        <translation>Attention! When Generate Advance is checked, the Settlement Type field must be filled in. Check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Conta Conbábil. Verifique!</source>
        <translation>Attention! When Generate Advance is checked, the Ledger Account field must be filled in. Check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Objeto Custo. Verifique!</source>
        <translation>Attention! When Generate Advance is checked, the Cost Object field must be filled in. Check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Ocorrência deve ser preenchido o campo Ocorrência. Verifique!</source>
        <translation>Attention! When Generate Occurrence is checked, the Occurrence field must be filled in. Check!</translation>
    </message>
    <message>
        <source>Ao marcar opção de envio de notificação, o auto texto se torna obrigatório!</source>
        <translation>When a notification option is checked, the auto text becomes required!</translation>
    </message>
    <message>
        <source>Ao marcar opção de envio de &quot;Enviar Notificação Prazo Entrega&quot;, o Horário Execução torna-se obrigatório!</source>
        <translation>When &quot;Send Delivery Deadline Notice&quot; is checked, the Run Time becomes required!</translation>
    </message>
    <message>
        <source>Ao marcar opção &quot;Cancelar Requisições Pendentes&quot;, o Horário Execução torna-se obrigatório!</source>
        <translation>When &quot;Cancel Pending Requisitions&quot; is checked, the Run Time becomes required!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o Almoxarifado para Reservas torna-se obrigatório!</source>
        <translation>When &quot;Reserve Materials for Preventive Work&quot; is checked, the Reservation Warehouse becomes required!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o campo de Dias para Reservas torna-se obrigatório!</source>
        <translation>When &quot;Reserve Materials for Preventive Work&quot; is checked, the Reservation Days field becomes required!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o Horário Execução torna-se obrigatório!</source>
        <translation>When &quot;Reserve Materials for Preventive Work&quot; is checked, the Run Time becomes required!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Utiliza Workflow para Produtos&quot;, o Motivo Inativar Inclusão torna-se obrigatório</source>
        <translation>When &quot;Use Product Workflow&quot; is checked, the Inclusion Blocking Reason becomes required</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!</source>
        <translation>Attention! Inclusion Blocking Reason not found. Please check!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Utiliza Workflow para Produtos&quot;, o Motivo Inativar Alteração torna-se obrigatório</source>
        <translation>When &quot;Use Product Workflow&quot; is checked, the Change Blocking Reason becomes required</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!</source>
        <translation>Attention! Change Blocking Reason not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Setor Responsável, aba Normativa BRC -&gt; Recepção de Materiais Rastreados. Por favor verifique!</source>
        <translation>Attention! The Responsible Sector must be given, BRC Standard tab -&gt; Traced Materials Receiving. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Motivo Bloqueio, aba Normativa BRC -&gt; Recepção de Materiais Rastreados. Por favor verifique!</source>
        <translation>Attention! The Blocking Reason must be given, BRC Standard tab -&gt; Traced Materials Receiving. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;</source>
        <translation>Attention! When the option &quot;</translation>
    </message>
    <message>
        <source>&quot;, </source>
        <translation>&quot; is checked, </translation>
    </message>
    <message>
        <source>Gerar Titulo a Pagar para o Diferencial de Alíquota</source>
        <translation>Generate Payable Title for the Rate Differential</translation>
    </message>
    <message>
        <source>o Fornecedor torna-se obrigatório!</source>
        <translation>the Supplier becomes required!</translation>
    </message>
    <message>
        <source>a Conta Contábil torna-se obrigatória!</source>
        <translation>the Ledger Account becomes required!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar um &quot;Objeto Custo&quot; para a &quot;Conta Contábil&quot;!</source>
        <translation>Attention! A &quot;Cost Object&quot; must be given for the &quot;Ledger Account&quot;!</translation>
    </message>
    <message>
        <source>o Prefixo Documento torna-se obrigatória!</source>
        <translation>the Document Prefix becomes required!</translation>
    </message>
    <message>
        <source>o </source>
        <translation>the </translation>
    </message>
    <message>
        <source>Vencimento no Próximo Mês</source>
        <translation>Due in the Next Month</translation>
    </message>
    <message>
        <source> torna-se obrigatório!</source>
        <translation> becomes required!</translation>
    </message>
    <message>
        <source>Ao marcar a opção de envio de notificação, o auto texto se torna obrigatório!</source>
        <translation>When the notification option is checked, the auto text becomes required!</translation>
    </message>
    <message>
        <source>não é uma hora válida!</source>
        <translation>is not a valid time!</translation>
    </message>
</context>
<context>
    <name>TF_Parametros_Materiais_Detalhe</name>
    <message>
        <source>Detalhes de Parâmetros do Módulo Suprimentos</source>
        <translation>Supplies Module Parameter Details</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Tipo Movimentação Estoque</source>
        <translation>Stock Movement Type</translation>
    </message>
    <message>
        <source>Custo Médio</source>
        <translation>Average Cost</translation>
    </message>
    <message>
        <source>Alçada</source>
        <translation>Approval Level</translation>
    </message>
    <message>
        <source>Requisições</source>
        <translation>Requisitions</translation>
    </message>
    <message>
        <source>Nota Energia Elétrica</source>
        <translation>Electric Energy Invoice</translation>
    </message>
    <message>
        <source>Normativa BRC</source>
        <translation>BRC Standard</translation>
    </message>
    <message>
        <source>Compras</source>
        <translation>Purchasing</translation>
    </message>
    <message>
        <source>Devolução</source>
        <translation>Returns</translation>
    </message>
    <message>
        <source>DIFAL</source>
        <translation>DIFAL</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches anywhere in the field</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&lt;=</source>
        <translation>&lt;=</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&gt;=</source>
        <translation>&gt;=</translation>
    </message>
    <message>
        <source>&lt;&gt;</source>
        <translation>&lt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&lt;=</source>
        <translation>&lt;=</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&gt;=</source>
        <translation>&gt;=</translation>
    </message>
    <message>
        <source>&lt;&gt;</source>
        <translation>&lt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&lt;=</source>
        <translation>&lt;=</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&gt;=</source>
        <translation>&gt;=</translation>
    </message>
    <message>
        <source>&lt;&gt;</source>
        <translation>&lt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaMaterialFamiliaGrupo</name>
    <message>
        <source>Carregando dados, aguarde...</source>
        <translation>Loading data, please wait...</translation>
    </message>
    <message>
        <source>Pesquisa Material</source>
        <translation>Material Search</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Expandir Ítens</source>
        <translation>Expand Items</translation>
    </message>
    <message>
        <source>Retrair Ítens</source>
        <translation>Collapse Items</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Prints the report</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies Listing</translation>
    </message>
    <message>
        <source>Emissão: </source>
        <translation>Issued: </translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default</name>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Closes the screen</translation>
    </message>
</context>
<context>
    <name>ComparacaoParametros</name>
    <message>
        <source>A empresa %1 não tem parâmetros do módulo suprimentos que o usuário possa ver.</source>
        <translation>Company %1 has no supplies-module parameters the user may see.</translation>
    </message>
    <message>
        <source>Linha de produto: %1 / %2</source>
        <translation>Product line: %1 / %2</translation>
    </message>
    <message>
        <source>A empresa %1 não existe ou o usuário não pode vê-la.</source>
        <translation>Company %1 does not exist or the user may not see it.</translation>
    </message>
    <message>
        <source>O usuário não pode alterar parâmetros do módulo suprimentos.</source>
        <translation>The user may not change supplies-module parameters.</translation>
    </message>
    <message>
        <source>O usuário não pode incluir parâmetros do módulo suprimentos.</source>
        <translation>The user may not add supplies-module parameters.</translation>
    </message>
    <message>
        <source>Gravação abandonada numa pergunta.</source>
        <translation>Save abandoned at a question.</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Escolha duas ou mais empresas para comparar.</source>
        <translation>Choose two or more companies to compare.</translation>
    </message>
</context>
<context>
    <name>F_Comparacao_Parametros</name>
    <message>
        <source>Comparar Parâmetros do Módulo Suprimentos</source>
        <translation>Compare Supplies Module Parameters</translation>
    </message>
    <message>
        <source>Mostrar só as diferenças</source>
        <translation>Show only the differences</translation>
    </message>
    <message>
        <source>Imprime a comparação</source>
        <translation>Prints the comparison</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Copiar os campos marcados</source>
        <translation>Copy the marked fields</translation>
    </message>
    <message>
        <source>Da empresa</source>
        <translation>From company</translation>
    </message>
    <message>
        <source>para as empresas</source>
        <translation>to the companies</translation>
    </message>
    <message>
        <source>Lista o que mudaria em cada empresa e o que as regras recusariam, sem gravar</source>
        <translation>Lists what would change in each company and what the rules would refuse, without saving</translation>
    </message>
    <message>
        <source>&amp;Conferir</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Confere e, confirmado, grava em cada empresa como o editor grava</source>
        <translation>Checks and, once confirmed, saves each company as the editor saves</translation>
    </message>
    <message>
        <source>C&amp;opiar</source>
        <translation>C&amp;opy</translation>
    </message>
</context>
<context>
    <name>TF_Comparacao_Parametros</name>
    <message>
        <source>%1 ganha: %2</source>
        <translation>%1 gains: %2</translation>
    </message>
    <message>
        <source>%1 perde: %2</source>
        <translation>%1 loses: %2</translation>
    </message>
    <message>
        <source>O banco parou a gravação; as empresas seguintes não foram tentadas.</source>
        <translation>The database stopped the save; the companies after it were not tried.</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>%1 (compartilhado)</source>
        <translation>%1 (shared)</translation>
    </message>
    <message>
        <source>Vale para todas as empresas; não é copiado por empresa.</source>
        <translation>Applies to every company; never copied per company.</translation>
    </message>
    <message>
        <source>1 campo difere</source>
        <translation>1 field differs</translation>
    </message>
    <message>
        <source>%1 campos diferem</source>
        <translation>%1 fields differ</translation>
    </message>
    <message>
        <source>Aba</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Marque os campos ou as abas a copiar.</source>
        <translation>Mark the fields or tabs to copy.</translation>
    </message>
    <message>
        <source>Marque as empresas que recebem a cópia.</source>
        <translation>Mark the companies that receive the copy.</translation>
    </message>
    <message>
        <source>Nenhuma empresa receberia a cópia.</source>
        <translation>No company would receive the copy.</translation>
    </message>
    <message>
        <source>Gravar a cópia em %1 empresa(s)? As que forem recusadas ficam como estão.</source>
        <translation>Save the copy in %1 company(ies)? Those refused stay as they are.</translation>
    </message>
    <message>
        <source>Conferência da cópia (nada foi gravado):</source>
        <translation>Check of the copy (nothing was saved):</translation>
    </message>
    <message>
        <source>Resultado da cópia:</source>
        <translation>Result of the copy:</translation>
    </message>
    <message>
        <source>seria gravada</source>
        <translation>would be saved</translation>
    </message>
    <message>
        <source>incluída</source>
        <translation>added</translation>
    </message>
    <message>
        <source>gravada</source>
        <translation>saved</translation>
    </message>
    <message>
        <source>nada a alterar</source>
        <translation>nothing to change</translation>
    </message>
    <message>
        <source>recusada; nada foi gravado nela</source>
        <translation>refused; nothing was saved in it</translation>
    </message>
    <message>
        <source>Empresa %1: %2</source>
        <translation>Company %1: %2</translation>
    </message>
</context>
<context>
    <name>report::PreviewDialog</name>
    <message>
        <source>Visualização do relatório</source>
        <translation>Report preview</translation>
    </message>
    <message>
        <source>Primeira</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Largura da página</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Nada a imprimir.</source>
        <translation>Nothing to print.</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Salvar como PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>F_Historico_Parametros</name>
    <message>
        <source>Histórico dos Parâmetros</source>
        <translation>Parameter History</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>&amp;Filtrar</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Alteração</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Valor anterior</source>
        <translation>Old value</translation>
    </message>
    <message>
        <source>Valor novo</source>
        <translation>New value</translation>
    </message>
    <message>
        <source>Programa</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Desfaz o conjunto de alterações selecionado, gravando como o editor</source>
        <translation>Undoes the selected change set, saving as the editor does</translation>
    </message>
    <message>
        <source>&amp;Restaurar conjunto</source>
        <translation>&amp;Restore change set</translation>
    </message>
    <message>
        <source>Visualiza, imprime ou grava em PDF o histórico mostrado</source>
        <translation>Previews, prints or saves as PDF the history shown</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>TF_Historico_Parametros</name>
    <message>
        <source>Não é possível restaurar: %1.</source>
        <translation>Cannot restore: %1.</translation>
    </message>
    <message>
        <source>Nada a restaurar: os parâmetros já estão assim.</source>
        <translation>Nothing to restore: the parameters are already so.</translation>
    </message>
    <message>
        <source>A restauração seria recusada:</source>
        <translation>The restore would be refused:</translation>
    </message>
    <message>
        <source> volta a existir</source>
        <translation> comes back</translation>
    </message>
    <message>
        <source> é excluído</source>
        <translation> is removed</translation>
    </message>
    <message>
        <source>Restaurar o conjunto %1? Muda:</source>
        <translation>Restore change set %1? It changes:</translation>
    </message>
    <message>
        <source>Faixa de cotação</source>
        <translation>Quotation band</translation>
    </message>
    <message>
        <source>Usuário de compra</source>
        <translation>Purchasing user</translation>
    </message>
    <message>
        <source>Material de saída por código de barras</source>
        <translation>Barcode issue material</translation>
    </message>
    <message>
        <source>Linha do grupo</source>
        <translation>Group's product line</translation>
    </message>
    <message>
        <source>Configuração comum</source>
        <translation>Shared setting</translation>
    </message>
    <message>
        <source>incluído</source>
        <translation>added</translation>
    </message>
    <message>
        <source>excluído</source>
        <translation>removed</translation>
    </message>
    <message>
        <source>(todos)</source>
        <translation>(all)</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>conjunto %1</source>
        <translation>change set %1</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data e hora</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Conjunto</source>
        <translation>Change set</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Valor anterior</source>
        <translation>Old value</translation>
    </message>
    <message>
        <source>Valor novo</source>
        <translation>New value</translation>
    </message>
    <message>
        <source>&amp;Histórico</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>Quem alterou os parâmetros da empresa, quando, e o que eram antes</source>
        <translation>Who changed the company's parameters, when, and what they were before</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
</context>
<context>
    <name>ListasParametros</name>
    <message>
        <source>%1 faixa(s)</source>
        <translation>%1 band(s)</translation>
    </message>
    <message>
        <source>%1 usuário(s)</source>
        <translation>%1 user(s)</translation>
    </message>
    <message>
        <source>%1 material(is)</source>
        <translation>%1 material(s)</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 participante(s)</source>
        <translation>%1 participant(s)</translation>
    </message>
</context>
</TS>
