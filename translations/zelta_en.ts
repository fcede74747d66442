<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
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
    <name>PreviewDialog</name>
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
    <name>Aba_Alcada</name>
    <message>
        <source>Utiliza Alçada Mínimo</source>
        <translation>Uses Minimum Approval Level</translation>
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
</TS>
