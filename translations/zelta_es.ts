<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>Aba_Alcada</name>
    <message>
        <source>Utiliza Alçada Mínimo</source>
        <translation>Utiliza Alzada Mínima</translation>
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
        <translation>Factor Stock de Seguridad</translation>
    </message>
    <message>
        <source>Considerar Desconto O.C. na Nota de Entrada</source>
        <translation>Considerar Descuento O.C. en la Nota de Entrada</translation>
    </message>
    <message>
        <source>Permite Objeto de Custo Relacionado a bem baixado </source>
        <translation>Permite Objeto de Costo Relacionado a bien dado de baja </translation>
    </message>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Distribución Financiera</translation>
    </message>
    <message>
        <source>Direta</source>
        <translation>Directa</translation>
    </message>
    <message>
        <source>Única</source>
        <translation>Única</translation>
    </message>
    <message>
        <source>Por Item</source>
        <translation>Por Ítem</translation>
    </message>
    <message>
        <source>Formato Condição Pagamento</source>
        <translation>Formato Condición de Pago</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Prazo Pagamento em Dias</source>
        <translation>Plazo de Pago en Días</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <source>Solicitação Automática</source>
        <translation>Solicitud Automática</translation>
    </message>
    <message>
        <source>Funcionário Responsável</source>
        <translation>Funcionario Responsable</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Única Solicitação de Compra por Material</source>
        <translation>Única Solicitud de Compra por Material</translation>
    </message>
    <message>
        <source>Enquanto Não Tiver Aprovada</source>
        <translation>Mientras No Esté Aprobada</translation>
    </message>
    <message>
        <source>Enquanto Não Tiver Gerado O.C</source>
        <translation>Mientras No Haya Generado O.C</translation>
    </message>
    <message>
        <source>Notificar Solicitação de Compra Aprovada</source>
        <translation>Notificar Solicitud de Compra Aprobada</translation>
    </message>
    <message>
        <source>Auto Texto</source>
        <translation>Auto Texto</translation>
    </message>
    <message>
        <source>Notificar Solicitação de Compra Reprovada</source>
        <translation>Notificar Solicitud de Compra Rechazada</translation>
    </message>
    <message>
        <source>Notificar Processo de Compra Liberado para Aprovação</source>
        <translation>Notificar Proceso de Compra Liberado para Aprobación</translation>
    </message>
    <message>
        <source>Notificar Ordem de Compra Aprovada</source>
        <translation>Notificar Orden de Compra Aprobada</translation>
    </message>
    <message>
        <source>Notificar Ordem de Compra Reprovada</source>
        <translation>Notificar Orden de Compra Rechazada</translation>
    </message>
    <message>
        <source>Notificar Nota de Entrada Fechada</source>
        <translation>Notificar Nota de Entrada Cerrada</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Cotización</translation>
    </message>
    <message>
        <source>Tamanho Máximo Anexo(Mega)</source>
        <translation>Tamaño Máximo Adjunto(Mega)</translation>
    </message>
    <message>
        <source>Mb</source>
        <translation>Mb</translation>
    </message>
    <message>
        <source>Permitir mais que um Vencedor para o mesmo Material</source>
        <translation>Permitir más de un Ganador para el mismo Material</translation>
    </message>
    <message>
        <source>Formato E-Mail / Web</source>
        <translation>Formato E-Mail / Web</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Participantes</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Processo Web</source>
        <translation>Proceso Web</translation>
    </message>
    <message>
        <source>Utiliza Processo WEB</source>
        <translation>Utiliza Proceso WEB</translation>
    </message>
    <message>
        <source>URL Aplicação WEB</source>
        <translation>URL Aplicación WEB</translation>
    </message>
    <message>
        <source>URL Criptografia</source>
        <translation>URL Criptografía</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Orden Compra</translation>
    </message>
    <message>
        <source>Percentual Tolerância para Alteração de Prazo de Pagamento (Baseado no Prazo Médio)</source>
        <translation>Porcentaje Tolerancia para Alteración de Plazo de Pago (Basado en el Plazo Medio)</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Cálculo Prazo Entrega da Ordem Compra a partir</source>
        <translation>Cálculo Plazo Entrega de la Orden Compra a partir</translation>
    </message>
    <message>
        <source>Data Emissão da O.C.</source>
        <translation>Fecha Emisión de la O.C.</translation>
    </message>
    <message>
        <source>Data Aprovação da O.C.</source>
        <translation>Fecha Aprobación de la O.C.</translation>
    </message>
    <message>
        <source>Data Envio da O.C.</source>
        <translation>Fecha Envío de la O.C.</translation>
    </message>
    <message>
        <source>Imprime Prazo de Pagamento na Ordem Compra</source>
        <translation>Imprime Plazo de Pago en la Orden Compra</translation>
    </message>
    <message>
        <source>Por Data Vencimento</source>
        <translation>Por Fecha Vencimiento</translation>
    </message>
    <message>
        <source>Por Dias Vencimento</source>
        <translation>Por Días Vencimiento</translation>
    </message>
    <message>
        <source>Follow-Up</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Enviar Notificação Prazo Entrega</source>
        <translation>Enviar Notificación Plazo Entrega</translation>
    </message>
    <message>
        <source>Percentual Tempo Atingido</source>
        <translation>Porcentaje Tiempo Alcanzado</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source> Serviço </source>
        <translation> Servicio </translation>
    </message>
    <message>
        <source>ID Job</source>
        <translation>ID Job</translation>
    </message>
    <message>
        <source>Última Execução</source>
        <translation>Última Ejecución</translation>
    </message>
    <message>
        <source>Próxima Execução</source>
        <translation>Próxima Ejecución</translation>
    </message>
    <message>
        <source>Horário Execução</source>
        <translation>Horario Ejecución</translation>
    </message>
    <message>
        <source>Envio Manual Pendências Entrega</source>
        <translation>Envío Manual Pendencias Entrega</translation>
    </message>
    <message>
        <source>Utiliza Notify</source>
        <translation>Utiliza Notify</translation>
    </message>
    <message>
        <source>Monitoramento</source>
        <translation>Monitoreo</translation>
    </message>
    <message>
        <source>Monitorar Processo Compra</source>
        <translation>Monitorear Proceso Compra</translation>
    </message>
    <message>
        <source>Qtd. Horas Solicitação Urgente</source>
        <translation>Cant. Horas Solicitud Urgente</translation>
    </message>
    <message>
        <source>Qtd. Horas Solicitação Normal</source>
        <translation>Cant. Horas Solicitud Normal</translation>
    </message>
    <message>
        <source>Qtd. Horas Processo Compra</source>
        <translation>Cant. Horas Proceso Compra</translation>
    </message>
    <message>
        <source>Qtd. Horas Requisição Material</source>
        <translation>Cant. Horas Requisición Material</translation>
    </message>
    <message>
        <source>e-Mail Destinatário</source>
        <translation>e-Mail Destinatario</translation>
    </message>
    <message>
        <source>e-Mail Destinatário C.C</source>
        <translation>e-Mail Destinatario C.C</translation>
    </message>
    <message>
        <source>Reenviar Monitoramento</source>
        <translation>Reenviar Monitoreo</translation>
    </message>
    <message>
        <source>Qtd. Horas Reenvio</source>
        <translation>Cant. Horas Reenvío</translation>
    </message>
    <message>
        <source>Usuários</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Permissão para Baixar Divergência Nota Entrada Suprimentos</source>
        <translation>Permiso para Liquidar Divergencia Nota Entrada Suministros</translation>
    </message>
    <message>
        <source>Inclui Usuário</source>
        <translation>Incluye Usuario</translation>
    </message>
    <message>
        <source>Exclui Usuário</source>
        <translation>Excluye Usuario</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Valor Inicial</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Valor Final</translation>
    </message>
    <message>
        <source>Quantidade Participantes</source>
        <translation>Cantidad Participantes</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Excluye</translation>
    </message>
    <message>
        <source>Valor final deve ser maior que o valor inicial.</source>
        <translation>El valor final debe ser mayor que el valor inicial.</translation>
    </message>
</context>
<context>
    <name>Aba_CustoMedio</name>
    <message>
        <source>Desconto Produtos com Substituição PIS/COFINS</source>
        <translation>Descuento Productos con Sustitución PIS/COFINS</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
</context>
<context>
    <name>Aba_DIFAL</name>
    <message>
        <source>Marcar automaticamente o Diferencial de Alíquota do Grupo Estoque da Nota de Entrada</source>
        <translation>Marcar automáticamente el Diferencial de Alícuota del Grupo Stock de la Nota de Entrada</translation>
    </message>
    <message>
        <source>Gerar Titulo a Pagar para o Diferencial de Alíquota</source>
        <translation>Generar Título a Pagar para el Diferencial de Alícuota</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Nota de Entrada</translation>
    </message>
    <message>
        <source>Parametrizado</source>
        <translation>Parametrizado</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Prefixo Documento</source>
        <translation>Prefijo Documento</translation>
    </message>
    <message>
        <source>Dia Vencimento</source>
        <translation>Día de Vencimiento</translation>
    </message>
    <message>
        <source>Fato Gerador Vencimento</source>
        <translation>Hecho Generador del Vencimiento</translation>
    </message>
    <message>
        <source>Competência</source>
        <translation>Competencia</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Fecha de Pago</translation>
    </message>
    <message>
        <source>Vencimento no Próximo Mês</source>
        <translation>Vencimiento en el Próximo Mes</translation>
    </message>
    <message>
        <source>Antecipa dia vencimento caso este não seja dia útil</source>
        <translation>Anticipa día de vencimiento si este no es día hábil</translation>
    </message>
</context>
<context>
    <name>Aba_Devolucao</name>
    <message>
        <source>Devolução de Nota de Entrada com Recepção Física</source>
        <translation>Devolución de Nota de Entrada con Recepción Física</translation>
    </message>
    <message>
        <source>Categoria Saída</source>
        <translation>Categoría Salida</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Tabela Preço</source>
        <translation>Tabla de Precios</translation>
    </message>
    <message>
        <source>Condição Pagamento</source>
        <translation>Condición de Pago</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Especie de Cobranza</translation>
    </message>
    <message>
        <source>Financeiro</source>
        <translation>Financiero</translation>
    </message>
    <message>
        <source>Permite alterar Devolução Financeira</source>
        <translation>Permite modificar Devolución Financiera</translation>
    </message>
    <message>
        <source>Default Suprimento</source>
        <translation>Predeterminado Suministro</translation>
    </message>
    <message>
        <source>Default Matéria-Prima</source>
        <translation>Predeterminado Materia Prima</translation>
    </message>
    <message>
        <source>Devolução Financeira</source>
        <translation>Devolución Financiera</translation>
    </message>
    <message>
        <source>Utiliza Abatimento de Título</source>
        <translation>Utiliza Descuento de Título</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Tipo de Baja</translation>
    </message>
    <message>
        <source>Gerar Título Receber</source>
        <translation>Generar Título a Cobrar</translation>
    </message>
    <message>
        <source>Empresa local</source>
        <translation>Empresa local</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Conta Contabil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Espécie Título</source>
        <translation>Especie de Título</translation>
    </message>
    <message>
        <source>Dias para Vencimento</source>
        <translation>Días para Vencimiento</translation>
    </message>
    <message>
        <source>Gerar Adiantamento</source>
        <translation>Generar Anticipo</translation>
    </message>
    <message>
        <source>Empresa Local</source>
        <translation>Empresa Local</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Gerar Ocorrência</source>
        <translation>Generar Ocurrencia</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
</context>
<context>
    <name>Aba_Geral</name>
    <message>
        <source>Porta Impressão Etiquetas</source>
        <translation>Puerto Impresión Etiquetas</translation>
    </message>
    <message>
        <source>Período Consumo Compra</source>
        <translation>Período Consumo Compra</translation>
    </message>
    <message>
        <source>Complemento Título</source>
        <translation>Complemento Título</translation>
    </message>
    <message>
        <source>Espécie Título</source>
        <translation>Especie Título</translation>
    </message>
    <message>
        <source>Imprime Etiqueta Código de Barras</source>
        <translation>Imprime Etiqueta Código de Barras</translation>
    </message>
    <message>
        <source>Isenta IPI</source>
        <translation>Exento IPI</translation>
    </message>
    <message>
        <source>Utiliza Devolução  Funcionário (Requisições).</source>
        <translation>Utiliza Devolución  Empleado (Requisiciones).</translation>
    </message>
    <message>
        <source>Data Início Transferências</source>
        <translation>Fecha Inicio Transferencias</translation>
    </message>
    <message>
        <source>Layout Etiqueta Material</source>
        <translation>Layout Etiqueta Material</translation>
    </message>
    <message>
        <source>Validar Valor Combinado CTe na Nota de Entrada</source>
        <translation>Validar Valor Acordado CTe en la Factura de Entrada</translation>
    </message>
    <message>
        <source>Utiliza Workflow para Produtos</source>
        <translation>Utiliza Workflow para Productos</translation>
    </message>
    <message>
        <source>Motivo Bloqueio Inclusão</source>
        <translation>Motivo Bloqueo Inclusión</translation>
    </message>
    <message>
        <source>Motivo Bloqueio Alteração</source>
        <translation>Motivo Bloqueo Modificación</translation>
    </message>
</context>
<context>
    <name>Aba_NormativaBRC</name>
    <message>
        <source>Utiliza Normativa BRC na Rastreabilidade do Recebimento</source>
        <translation>Utiliza Normativa BRC en la Trazabilidad de la Recepción</translation>
    </message>
    <message>
        <source>Configuração conversão Material para Produto</source>
        <translation>Configuración conversión Material a Producto</translation>
    </message>
    <message>
        <source>Alterar Configurações</source>
        <translation>Modificar Configuraciones</translation>
    </message>
    <message>
        <source>Recepção de Materiais Rastreados</source>
        <translation>Recepción de Materiales Rastreados</translation>
    </message>
    <message>
        <source>Almoxarifado Recepção</source>
        <translation>Almacén de Recepción</translation>
    </message>
    <message>
        <source>Enviar itens recepcionados ao Controle de Qualidade</source>
        <translation>Enviar ítems recibidos al Control de Calidad</translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Sector Responsable</translation>
    </message>
    <message>
        <source>Motivo Bloqueio</source>
        <translation>Motivo de Bloqueo</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Linha Produto</source>
        <translation>Línea de Producto</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>Aba_NotaEnergia</name>
    <message>
        <source>Tipo Ligação</source>
        <translation>Tipo de Conexión</translation>
    </message>
    <message>
        <source>Grupo Tensão</source>
        <translation>Grupo de Tensión</translation>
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
        <translation>Utiliza Lectura de Credencial</translation>
    </message>
    <message>
        <source>Imprime Vale Funcionário na Saída do Material</source>
        <translation>Imprime Vale Empleado en la Salida del Material</translation>
    </message>
    <message>
        <source>Gerar Reserva Materiais para Execução Preventivas</source>
        <translation>Generar Reserva de Materiales para Ejecución de Preventivas</translation>
    </message>
    <message>
        <source>Almoxarifado para Reservas</source>
        <translation>Almacén para Reservas</translation>
    </message>
    <message>
        <source>Reservar Materiais para Preventivas com até</source>
        <translation>Reservar Materiales para Preventivas con hasta</translation>
    </message>
    <message>
        <source>dias execução</source>
        <translation>días de ejecución</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>ID Job</source>
        <translation>ID Job</translation>
    </message>
    <message>
        <source>Horário Execução</source>
        <translation>Horario Ejecución</translation>
    </message>
    <message>
        <source>Última Execução</source>
        <translation>Última Ejecución</translation>
    </message>
    <message>
        <source>Próxima Execução</source>
        <translation>Próxima Ejecución</translation>
    </message>
    <message>
        <source>Cancelamento Automático de Requisições</source>
        <translation>Cancelación Automática de Requisiciones</translation>
    </message>
    <message>
        <source>Cancelar Requisições Pendentes </source>
        <translation>Cancelar Requisiciones Pendientes </translation>
    </message>
    <message>
        <source>Após</source>
        <translation>Después de</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>días</translation>
    </message>
</context>
<context>
    <name>Aba_TipoMovimentacao</name>
    <message>
        <source>Requisição</source>
        <translation>Requisición</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Aplicación Directa</translation>
    </message>
    <message>
        <source>Entrada Balanço</source>
        <translation>Entrada Balance</translation>
    </message>
    <message>
        <source>Saída Balanço</source>
        <translation>Salida Balance</translation>
    </message>
    <message>
        <source>Devolução Requisição</source>
        <translation>Devolución Requisición</translation>
    </message>
    <message>
        <source>Dias Futuros Estoque</source>
        <translation>Días Futuros Stock</translation>
    </message>
    <message>
        <source>Devolução Nota Entrada</source>
        <translation>Devolución Factura Entrada</translation>
    </message>
    <message>
        <source>Cancelamento Dev. N. Entrada</source>
        <translation>Cancelación Dev. F. Entrada</translation>
    </message>
    <message>
        <source>Cancelamento Dev. N. Saída</source>
        <translation>Cancelación Dev. F. Salida</translation>
    </message>
    <message>
        <source>Baixa automática Faturamento</source>
        <translation>Baja automática Facturación</translation>
    </message>
    <message>
        <source>Ajuste Entrada (Recepção Física)</source>
        <translation>Ajuste Entrada (Recepción Física)</translation>
    </message>
    <message>
        <source>Ajuste Saída (Recepção Física)</source>
        <translation>Ajuste Salida (Recepción Física)</translation>
    </message>
    <message>
        <source>Notas Referenciadas</source>
        <translation>Facturas Referenciadas</translation>
    </message>
    <message>
        <source>Retorno de Material Requisição</source>
        <translation>Retorno de Material Requisición</translation>
    </message>
    <message>
        <source>Entrada Requisição Almoxarifado</source>
        <translation>Entrada Requisición Almacén</translation>
    </message>
    <message>
        <source>Ordem Serviço (Manut. Industrial)</source>
        <translation>Orden Servicio (Mant. Industrial)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Informe una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Auto Texto não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Auto Texto no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>.:: Adivertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Funcionário Inexistente !</source>
        <translation>¡Empleado Inexistente!</translation>
    </message>
    <message>
        <source>Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Empleado está inactivado en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Valor inicial deve ser informado.</source>
        <translation>Debe informarse el valor inicial.</translation>
    </message>
    <message>
        <source>Valor final deve ser informado.</source>
        <translation>Debe informarse el valor final.</translation>
    </message>
    <message>
        <source>Quantidade participantes deve ser informado.</source>
        <translation>Debe informarse la cantidad de participantes.</translation>
    </message>
    <message>
        <source>Operação não realizada! Dados conflitante com registros já cadastrados.</source>
        <translation>¡Operación no realizada! Datos en conflicto con registros ya registrados.</translation>
    </message>
    <message>
        <source>VALOR INICIAL %1  -  VALOR FINAL %2  -  PARTICIPANTES %3</source>
        <translation>VALOR INICIAL %1  -  VALOR FINAL %2  -  PARTICIPANTES %3</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <source>Para marcar Utiliza Abatimento de Título o parâmetro Gerar Título Receber precisa estar desmarcado! Verifique!</source>
        <translation>¡Para marcar Utiliza Deducción de Título el parámetro Generar Título a Cobrar debe estar desmarcado! ¡Verifique!</translation>
    </message>
    <message>
        <source>Para marcar Gerar Título Receber o parâmetro Utiliza Abatimento de Título precisa estar desmarcado! Verifique!</source>
        <translation>¡Para marcar Generar Título a Cobrar el parámetro Utiliza Deducción de Título debe estar desmarcado! ¡Verifique!</translation>
    </message>
    <message>
        <source>Para marcar Gerar Adiantamento os parâmetros Utiliza Abatimento de Título, Gerar Título Receber e Gerar Ocorrência precisam estar desmarcados! Verifique!</source>
        <translation>¡Para marcar Generar Anticipo los parámetros Utiliza Deducción de Título, Generar Título a Cobrar y Generar Ocurrencia deben estar desmarcados! ¡Verifique!</translation>
    </message>
    <message>
        <source>Para marcar Gerar Ocorrência os parâmetros Utiliza Abatimento de Título, Gerar Título Receber e Gerar Adiantamento precisam estar desmarcados! Verifique!</source>
        <translation>¡Para marcar Generar Ocurrencia los parámetros Utiliza Deducción de Título, Generar Título a Cobrar y Generar Anticipo deben estar desmarcados! ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Agente está inactivado en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Título não encontrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Especie de Título no encontrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Categoria Saída não encontrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Categoría de Salida no encontrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Agente não encontrado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Agente no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Tabela Preço não encontrado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Tabla de Precios no encontrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Condição Pagamento não encontrado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Condición de Pago no encontrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Cobrança não encontrado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Especie de Cobranza no encontrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Conta Contabil não encontrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Cuenta Contable no encontrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Empresa Local não encontrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Empresa Local no encontrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Moeda não encontrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Moneda no encontrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Cobrança não encontrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Especie de Cobranza no encontrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Tipo Baixa não encontrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Tipo de Baja no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Objeto Custo não encontrado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Objeto de Costo no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Ocorrência não encontrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ocurrencia no encontrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Fornecedor não encontrado.</source>
        <translation>¡ATENCIÓN! Proveedor no encontrado.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Conta Contabil não encontrada!</source>
        <translation>¡ATENCIÓN! ¡Cuenta Contable no encontrada!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Conta Contábil Desativada!</source>
        <translation>¡ATENCIÓN! ¡Cuenta Contable Desactivada!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Objeto de Custo não encontrado.</source>
        <translation>¡ATENCIÓN! Objeto de Costo no encontrado.</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>¡¡El Objeto de Costo no está Activo!!</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Layout (%1) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!</source>
        <translation>¡Atención! Motivo de Bloqueo de Inclusión no encontrado. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!</source>
        <translation>¡Atención! Motivo de Bloqueo de Modificación no encontrado. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! Setor Responsável não localizado. Por favor verifique!</source>
        <translation>¡Atención! Sector Responsable no encontrado. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio não localizado. Por favor verifique!</source>
        <translation>¡Atención! Motivo de Bloqueo no encontrado. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! Linha de Produto não Encontrada no Sistema! </source>
        <translation>¡Atención! ¡Línea de Producto no Encontrada en el Sistema! </translation>
    </message>
    <message>
        <source>As requisições não atendidas serão canceladas automaticamente a partir do próximo dia. Confirma a operação ?</source>
        <translation>Las requisiciones no atendidas se cancelarán automáticamente a partir del día siguiente. ¿Confirma la operación?</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que a &quot;Classificação&quot; seja &quot;Devolução&quot; e a &quot;Operação&quot; de &quot;Saída&quot; !</source>
        <translation>¡Es necesario informar un tipo de movimiento cuya &quot;Clasificación&quot; sea &quot;Devolución&quot; y cuya &quot;Operación&quot; sea de &quot;Salida&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a &quot;Operação&quot; seja de &quot;Entrada&quot; !</source>
        <translation>¡Es necesario informar un tipo de movimiento cuya Especie incida valor en el costo y cuya &quot;Operación&quot; sea de &quot;Entrada&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação para Notas Referenciadas!</source>
        <translation>¡Es necesario informar un tipo de movimiento para Notas Referenciadas!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que a &quot;Classificação&quot; seja &quot;Devolução&quot; e a &quot;Operação&quot; de &quot;Entrada&quot; !</source>
        <translation>¡Es necesario informar un tipo de movimiento cuya &quot;Clasificación&quot; sea &quot;Devolución&quot; y cuya &quot;Operación&quot; sea de &quot;Entrada&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie incida valor no custo, atribua valor zero e a &quot;Operação&quot; seja de &quot;Entrada&quot; !</source>
        <translation>¡Es necesario informar un tipo de movimiento cuya Especie incida valor en el costo, atribuya valor cero y cuya &quot;Operación&quot; sea de &quot;Entrada&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie não incida valor no custo e a &quot;Operação&quot; seja de &quot;Saída&quot; !</source>
        <translation>¡Es necesario informar un tipo de movimiento cuya Especie no incida valor en el costo y cuya &quot;Operación&quot; sea de &quot;Salida&quot;!</translation>
    </message>
    <message>
        <source>Tipo de movimentação informado para o Retorno dos materiais da requisição inválido! Por favor verifique se o Tipo de Movimentação Informado é de Entrada!</source>
        <translation>¡Tipo de movimiento informado para el Retorno de los materiales de la requisición inválido! ¡Por favor verifique si el Tipo de Movimiento Informado es de Entrada!</translation>
    </message>
    <message>
        <source>Tipo de movimentação informado para a entrada dos materiais da requisição no almoxarifado de destino inválido! Por favor verifique se o Tipo de Movimentação Informado é de Entrada!</source>
        <translation>¡Tipo de movimiento informado para la entrada de los materiales de la requisición en el almacén de destino inválido! ¡Por favor verifique si el Tipo de Movimiento Informado es de Entrada!</translation>
    </message>
    <message>
        <source>Deseja excluir o registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <source>Atenção! para ativar o controle de faixas numéricas é necessario que esteja ativa a utilização da versão mais recente do cadastro de Produtos, Suprimentos e Serviços.</source>
        <translation>¡Atención! Para activar el control de rangos numéricos es necesario que esté activa la utilización de la versión más reciente del registro de Productos, Suministros y Servicios.</translation>
    </message>
    <message>
        <source>Suprimentos</source>
        <translation>Suministros</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Atenção! A Faixa numérica de %1 %2 conflita com a Faixa de %3.</source>
        <translation>¡Atención! El Rango numérico de %1 %2 entra en conflicto con el Rango de %3.</translation>
    </message>
    <message>
        <source>Atenção! Informe as Faixas Numéricas para Suprimentos, Produtos e Serviços!</source>
        <translation>¡Atención! ¡Informe los Rangos Numéricos para Suministros, Productos y Servicios!</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não localizado. Por favor verifique!</source>
        <translation>¡Atención! Almacén no encontrado. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação!</source>
        <translation>¡Es necesario informar un tipo de movimiento!</translation>
    </message>
    <message>
        <source>Não foi possível excluir! O Parâmetro desta empresa possui itens!<byte value="xd"/>Por favor, verifique na aba compras, sub-aba Usuários.</source>
        <translation>¡No fue posible eliminar! ¡El Parámetro de esta empresa tiene ítems!<byte value="xd"/>Por favor, verifique en la pestaña compras, subpestaña Usuarios.</translation>
    </message>
    <message>
        <source>Já existe cadastro de Parâmetros Materiais para esta empresa !</source>
        <translation>¡Ya existe un registro de Parámetros de Materiales para esta empresa!</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato inválido!</translation>
    </message>
</context>
<context>
    <name>F_Galeria</name>
    <message>
        <source>Galeria de controles</source>
        <translation>Galería de controles</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Porta da impressora</source>
        <translation>Puerto de la impresora</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Tipo de movimento</source>
        <translation>Tipo de movimiento</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Ajuste</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Datas e números</source>
        <translation>Fechas y números</translation>
    </message>
    <message>
        <source>Data de cadastro</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Horário Execução</source>
        <translation>Horario de ejecución</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Janela</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Face de botão</source>
        <translation>Cara de botón</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Cuadrícula</translation>
    </message>
</context>
<context>
    <name>F_Parametros_Materiais</name>
    <message>
        <source>Compara os parâmetros das empresas selecionadas (duas ou mais)</source>
        <translation>Compara los parámetros de las empresas seleccionadas (dos o más)</translation>
    </message>
    <message>
        <source>Co&amp;mparar</source>
        <translation>Co&amp;mparar</translation>
    </message>
    <message>
        <source>Parâmetros do Módulo Suprimentos</source>
        <translation>Parámetros del Módulo Suministros</translation>
    </message>
</context>
<context>
    <name>F_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
</context>
<context>
    <name>GalleryForm</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>Grupo_CodigoBarrasSaida</name>
    <message>
        <source>Utiliza Saída de Materiais com Leitura de Código de Barras</source>
        <translation>Utiliza Salida de Materiales con Lectura de Código de Barras</translation>
    </message>
    <message>
        <source>Bloquear requisição caso Código de Barras lido seja de material não presente na Requisição</source>
        <translation>Bloquear requisición si el Código de Barras leído es de un material que no está en la Requisición</translation>
    </message>
    <message>
        <source> Materiais com leitura de Código de Barras Obrigatória </source>
        <translation> Materiales con lectura de Código de Barras Obligatoria </translation>
    </message>
    <message>
        <source>Inclui Material com leitura de Código de Barras Obrigatória </source>
        <translation>Incluye Material con lectura de Código de Barras Obligatoria </translation>
    </message>
    <message>
        <source>Exclui Material com leitura de Código de Barras Obrigatória </source>
        <translation>Excluye Material con lectura de Código de Barras Obligatoria </translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Tipo Código Barras</source>
        <translation>Tipo Código de Barras</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Selecione a empresa antes de incluir materiais.</source>
        <translation>Seleccione la empresa antes de incluir materiales.</translation>
    </message>
</context>
<context>
    <name>Grupo_FaixasNumericas</name>
    <message>
        <source> Controle de Faixas Numéricas para Código de Suprimentos, Produtos e Serviços </source>
        <translation> Control de Rangos Numéricos para Código de Suministros, Productos y Servicios </translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Suprimentos</source>
        <translation>Suministros</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Servicios</translation>
    </message>
</context>
<context>
    <name>sql::Error</name>
    <message>
        <source>Outro programa está gravando; tente novamente.</source>
        <translation>Otro programa está guardando; inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>ui::DataGrid</name>
    <message>
        <source>Registro %1 de %2</source>
        <translation>Registro %1 de %2</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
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
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Elimina el registro actual</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de conferencia</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado </translation>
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
        <translation>La grabación no se completó: se perdió la conexión con el servidor. Los valores siguen en la pantalla; grabe nuevamente.</translation>
    </message>
    <message>
        <source>Sem conexão com o servidor do banco de dados. Tente novamente em alguns instantes.</source>
        <translation>Sin conexión con el servidor de la base de datos. Inténtelo de nuevo en unos instantes.</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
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
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>&lt;&gt;</source>
        <translation>&lt;&gt;</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Diferente</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>&lt;=</source>
        <translation>&lt;=</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Menor o Igual</translation>
    </message>
    <message>
        <source>&gt;=</source>
        <translation>&gt;=</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Mayor o Igual</translation>
    </message>
    <message>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Abre Paréntesis</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Cierra Paréntesis</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Finalizado por</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Clasificar por</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Agrega &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Quita</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Valor igual a</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Diferente de</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Menor o igual a</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Mayor o igual a</translation>
    </message>
    <message>
        <source>Erro no filtro!<byte value="xd"/>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.<byte value="xd"/></source>
        <translation>¡Error en el filtro!<byte value="xd"/>Verifique si el CRITERIO DE SELECCIÓN no tiene errores.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>¡Seleccione un campo disponible!</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>¡Ningún campo fue seleccionado!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Valor Inicial</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Valor Final</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</source>
        <translation>¡Fecha Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Parametros_Materiais</name>
    <message>
        <source>Selecione duas ou mais empresas para comparar.</source>
        <translation>Seleccione dos o más empresas para comparar.</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Atenção! Já existe um outro JOB cadastrado no horário: </source>
        <translation>¡Atención! Ya existe otro JOB registrado en el horario: </translation>
    </message>
    <message>
        <source>  , deseja realmente alterar o horário do JOB?</source>
        <translation>  , ¿desea realmente cambiar el horario del JOB?</translation>
    </message>
    <message>
        <source>Serviço de monitoramento CRIADO com sucesso! (Job 200000)</source>
        <translation>¡Servicio de monitoreo CREADO con éxito! (Job 200000)</translation>
    </message>
    <message>
        <source>Serviço de monitoramento EXCLUÍDO com sucesso! (Job 200000)</source>
        <translation>¡Servicio de monitoreo ELIMINADO con éxito! (Job 200000)</translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>El Diseño (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) está inactivo! Por favor, verifique! </translation>
    </message>
    <message>
        <source>Empresa Deve Ser Informada !</source>
        <translation>La Empresa Debe Ser Informada !</translation>
    </message>
    <message>
        <source>Porta Impressão Etiquetas Deve Ser Informado !</source>
        <translation>El Puerto de Impresión de Etiquetas Debe Ser Informado !</translation>
    </message>
    <message>
        <source>Dias Futuros Estoque Deve Ser Informado !</source>
        <translation>Los Días Futuros de Stock Deben Ser Informados !</translation>
    </message>
    <message>
        <source>Devolução Nota Entrada Deve Ser Informado !</source>
        <translation>La Devolución de Nota de Entrada Debe Ser Informada !</translation>
    </message>
    <message>
        <source>Cancelamento Dev. N. Entrada Deve Ser Informado !</source>
        <translation>La Cancelación Dev. N. Entrada Debe Ser Informada !</translation>
    </message>
    <message>
        <source>Cancelamento Dev. N. Saída Deve Ser Informado !</source>
        <translation>La Cancelación Dev. N. Salida Debe Ser Informada !</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório marcar ao menos uma opção para Devolução Financeira. Por favor verifique.</source>
        <translation>¡Atención! Es obligatorio marcar al menos una opción de Devolución Financiera. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Devolução Financeira Default Suprimentos. Por favor verifique.</source>
        <translation>¡Atención! Es obligatorio informar la Devolución Financiera Predeterminada de Suministros. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Devolução Financeira Default Matéria-Prima. Por favor verifique.</source>
        <translation>¡Atención! Es obligatorio informar la Devolución Financiera Predeterminada de Materia Prima. Por favor verifique.</translation>
    </message>
    <message>
        <source>Tipo Baixa Inválido !</source>
        <translation>Tipo de Baja Inválido !</translation>
    </message>
    <message>
        <source>Tipo Baixa Deve Ser Informado !</source>
        <translation>El Tipo de Baja Debe Ser Informado !</translation>
    </message>
    <message>
        <source>Informe os dados corretamente ! Informe o campo &quot;Dias&quot; maior que zero &quot;0&quot; !</source>
        <translation>Informe los datos correctamente ! Informe el campo &quot;Días&quot; mayor que cero &quot;0&quot; !</translation>
    </message>
    <message>
        <source>Auto Texto para Follow-Up não foi informado!</source>
        <translation>¡No se informó el Texto Automático de Seguimiento!</translation>
    </message>
    <message>
        <source>Tipo de movimentação não permitido! Informe um tipo de movimentação de saída!</source>
        <translation>¡Tipo de movimiento no permitido! ¡Informe un tipo de movimiento de salida!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Categoria Saída não localizada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Categoría de Salida no encontrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Agente não encontrado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Agente no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Tabela Preço não localizada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Tabla de Precios no encontrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Condição Pagamento não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Condición de Pago no encontrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Cobrança não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Especie de Cobranza no encontrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a &quot;Operação&quot; seja de &quot;Entrada&quot; !</source>
        <translation>Es necesario informar un tipo de movimiento cuya Especie incida valor en el costo y cuya &quot;Operación&quot; sea de &quot;Entrada&quot; !</translation>
    </message>
    <message>
        <source>Auto Texto para Processo WEB não foi informado!</source>
        <translation>¡No se informó el Texto Automático del Proceso WEB!</translation>
    </message>
    <message>
        <source>Auto Texto não é valido para o Processo WEB. Por favor verifique!</source>
        <translation>El Texto Automático no es válido para el Proceso WEB. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Link para Processo WEB não foi informado!</source>
        <translation>¡No se informó el Enlace del Proceso WEB!</translation>
    </message>
    <message>
        <source>O campo Auto Texto não foi informado. Por favor, verifique.</source>
        <translation>No se informó el campo Texto Automático. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Solicitação Urgente não pode ser menor que 1. Por favor, verifique.</source>
        <translation>El campo Cant. Horas Solicitud Urgente no puede ser menor que 1. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Solicitação Normal não pode ser menor que 1. Por favor, verifique.</source>
        <translation>El campo Cant. Horas Solicitud Normal no puede ser menor que 1. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Processo Compra não pode ser menor que 1. Por favor, verifique.</source>
        <translation>El campo Cant. Horas Proceso de Compra no puede ser menor que 1. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Requisição Material não pode ser menor que 1. Por favor, verifique.</source>
        <translation>El campo Cant. Horas Requisición de Material no puede ser menor que 1. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Reenvio não pode ser menor que 1. Por favor, verifique.</source>
        <translation>El campo Cant. Horas Reenvío no puede ser menor que 1. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo e-mail Destinatário deve estar preenchido. Por favor, verifique.</source>
        <translation>El campo e-mail Destinatario debe estar completo. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Tamanho do anexo não pode ser menor ou igual a 0 Mb!</source>
        <translation>¡El tamaño del adjunto no puede ser menor o igual a 0 Mb!</translation>
    </message>
    <message>
        <source>Tamanho do anexo não pode ser maior que 100 Mb!</source>
        <translation>¡El tamaño del adjunto no puede ser mayor que 100 Mb!</translation>
    </message>
    <message>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Agente está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Empleado está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Empresa Local. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar debe completarse el campo Empresa Local. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Moeda. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar debe completarse el campo Moneda. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Conta Contabil. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar debe completarse el campo Cuenta Contable. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Espécie de Cobrança. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar debe completarse el campo Especie de Cobranza. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Espécie Título. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar debe completarse el campo Especie de Título. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Agente. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar debe completarse el campo Agente. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Empresa Local. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Anticipo debe completarse el campo Empresa Local. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Espécie Título. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Anticipo debe completarse el campo Especie de Título. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Tipo Baixa. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Anticipo debe completarse el campo Tipo de Baja. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Conta Conbábil. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Anticipo debe completarse el campo Cuenta Contable. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Objeto Custo. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Anticipo debe completarse el campo Objeto de Costo. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Ocorrência deve ser preenchido o campo Ocorrência. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Ocurrencia debe completarse el campo Ocurrencia. ¡Verifique!</translation>
    </message>
    <message>
        <source>Ao marcar opção de envio de notificação, o auto texto se torna obrigatório!</source>
        <translation>¡Al marcar una opción de envío de notificación, el texto automático se vuelve obligatorio!</translation>
    </message>
    <message>
        <source>Ao marcar opção de envio de &quot;Enviar Notificação Prazo Entrega&quot;, o Horário Execução torna-se obrigatório!</source>
        <translation>¡Al marcar la opción &quot;Enviar Notificación Plazo de Entrega&quot;, el Horario de Ejecución se vuelve obligatorio!</translation>
    </message>
    <message>
        <source>Ao marcar opção &quot;Cancelar Requisições Pendentes&quot;, o Horário Execução torna-se obrigatório!</source>
        <translation>¡Al marcar la opción &quot;Cancelar Requisiciones Pendientes&quot;, el Horario de Ejecución se vuelve obligatorio!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o Almoxarifado para Reservas torna-se obrigatório!</source>
        <translation>¡Al marcar la opción &quot;Generar Reserva de Materiales para Ejecución de Preventivas&quot;, el Almacén de Reservas se vuelve obligatorio!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o campo de Dias para Reservas torna-se obrigatório!</source>
        <translation>¡Al marcar la opción &quot;Generar Reserva de Materiales para Ejecución de Preventivas&quot;, el campo Días para Reservas se vuelve obligatorio!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o Horário Execução torna-se obrigatório!</source>
        <translation>¡Al marcar la opción &quot;Generar Reserva de Materiales para Ejecución de Preventivas&quot;, el Horario de Ejecución se vuelve obligatorio!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Utiliza Workflow para Produtos&quot;, o Motivo Inativar Inclusão torna-se obrigatório</source>
        <translation>Al marcar la opción &quot;Utiliza Workflow para Productos&quot;, el Motivo de Inactivación en la Inclusión se vuelve obligatorio</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!</source>
        <translation>¡Atención! Motivo de Bloqueo de Inclusión no encontrado. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Utiliza Workflow para Produtos&quot;, o Motivo Inativar Alteração torna-se obrigatório</source>
        <translation>Al marcar la opción &quot;Utiliza Workflow para Productos&quot;, el Motivo de Inactivación en la Modificación se vuelve obligatorio</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!</source>
        <translation>¡Atención! Motivo de Bloqueo de Modificación no encontrado. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Setor Responsável, aba Normativa BRC -&gt; Recepção de Materiais Rastreados. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar el Sector Responsable, pestaña Normativa BRC -&gt; Recepción de Materiales Rastreados. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Motivo Bloqueio, aba Normativa BRC -&gt; Recepção de Materiais Rastreados. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar el Motivo de Bloqueo, pestaña Normativa BRC -&gt; Recepción de Materiales Rastreados. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;</source>
        <translation>¡Atención! Al marcar la opción &quot;</translation>
    </message>
    <message>
        <source>&quot;, </source>
        <translation>&quot;, </translation>
    </message>
    <message>
        <source>Gerar Titulo a Pagar para o Diferencial de Alíquota</source>
        <translation>Generar Título a Pagar para el Diferencial de Alícuota</translation>
    </message>
    <message>
        <source>o Fornecedor torna-se obrigatório!</source>
        <translation>¡el Proveedor se vuelve obligatorio!</translation>
    </message>
    <message>
        <source>a Conta Contábil torna-se obrigatória!</source>
        <translation>¡la Cuenta Contable se vuelve obligatoria!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar um &quot;Objeto Custo&quot; para a &quot;Conta Contábil&quot;!</source>
        <translation>¡Atención! ¡Es obligatorio informar un &quot;Objeto de Costo&quot; para la &quot;Cuenta Contable&quot;!</translation>
    </message>
    <message>
        <source>o Prefixo Documento torna-se obrigatória!</source>
        <translation>¡el Prefijo del Documento se vuelve obligatorio!</translation>
    </message>
    <message>
        <source>o </source>
        <translation>el </translation>
    </message>
    <message>
        <source>Vencimento no Próximo Mês</source>
        <translation>Vencimiento en el Próximo Mes</translation>
    </message>
    <message>
        <source> torna-se obrigatório!</source>
        <translation> se vuelve obligatorio!</translation>
    </message>
    <message>
        <source>Ao marcar a opção de envio de notificação, o auto texto se torna obrigatório!</source>
        <translation>¡Al marcar la opción de envío de notificación, el texto automático se vuelve obligatorio!</translation>
    </message>
    <message>
        <source>não é uma hora válida!</source>
        <translation>¡no es una hora válida!</translation>
    </message>
</context>
<context>
    <name>TF_Parametros_Materiais_Detalhe</name>
    <message>
        <source>Detalhes de Parâmetros do Módulo Suprimentos</source>
        <translation>Detalles de Parámetros del Módulo Suministros</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Tipo Movimentação Estoque</source>
        <translation>Tipo Movimiento Stock</translation>
    </message>
    <message>
        <source>Custo Médio</source>
        <translation>Costo Promedio</translation>
    </message>
    <message>
        <source>Alçada</source>
        <translation>Alzada</translation>
    </message>
    <message>
        <source>Requisições</source>
        <translation>Requisiciones</translation>
    </message>
    <message>
        <source>Nota Energia Elétrica</source>
        <translation>Factura Energía Eléctrica</translation>
    </message>
    <message>
        <source>Normativa BRC</source>
        <translation>Normativa BRC</translation>
    </message>
    <message>
        <source>Compras</source>
        <translation>Compras</translation>
    </message>
    <message>
        <source>Devolução</source>
        <translation>Devolución</translation>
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
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Finalizado por</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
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
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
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
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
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
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaMaterialFamiliaGrupo</name>
    <message>
        <source>Carregando dados, aguarde...</source>
        <translation>Cargando datos, espere...</translation>
    </message>
    <message>
        <source>Pesquisa Material</source>
        <translation>Búsqueda Material</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; Todas &gt;</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; Todos &gt;</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Expandir Ítens</source>
        <translation>Expandir Ítems</translation>
    </message>
    <message>
        <source>Retrair Ítens</source>
        <translation>Contraer Ítems</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Emissão: </source>
        <translation>Emisión: </translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default</name>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
</context>
<context>
    <name>ComparacaoParametros</name>
    <message>
        <source>A empresa %1 não tem parâmetros do módulo suprimentos que o usuário possa ver.</source>
        <translation>La empresa %1 no tiene parámetros del módulo de suministros que el usuario pueda ver.</translation>
    </message>
    <message>
        <source>Linha de produto: %1 / %2</source>
        <translation>Línea de producto: %1 / %2</translation>
    </message>
    <message>
        <source>A empresa %1 não existe ou o usuário não pode vê-la.</source>
        <translation>La empresa %1 no existe o el usuario no puede verla.</translation>
    </message>
    <message>
        <source>O usuário não pode alterar parâmetros do módulo suprimentos.</source>
        <translation>El usuario no puede modificar parámetros del módulo de suministros.</translation>
    </message>
    <message>
        <source>O usuário não pode incluir parâmetros do módulo suprimentos.</source>
        <translation>El usuario no puede incluir parámetros del módulo de suministros.</translation>
    </message>
    <message>
        <source>Gravação abandonada numa pergunta.</source>
        <translation>Grabación abandonada en una pregunta.</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Escolha duas ou mais empresas para comparar.</source>
        <translation>Elija dos o más empresas para comparar.</translation>
    </message>
</context>
<context>
    <name>F_Comparacao_Parametros</name>
    <message>
        <source>Comparar Parâmetros do Módulo Suprimentos</source>
        <translation>Comparar Parámetros del Módulo de Suministros</translation>
    </message>
    <message>
        <source>Mostrar só as diferenças</source>
        <translation>Mostrar solo las diferencias</translation>
    </message>
    <message>
        <source>Imprime a comparação</source>
        <translation>Imprime la comparación</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Copiar os campos marcados</source>
        <translation>Copiar los campos marcados</translation>
    </message>
    <message>
        <source>Da empresa</source>
        <translation>De la empresa</translation>
    </message>
    <message>
        <source>para as empresas</source>
        <translation>a las empresas</translation>
    </message>
    <message>
        <source>Lista o que mudaria em cada empresa e o que as regras recusariam, sem gravar</source>
        <translation>Lista lo que cambiaría en cada empresa y lo que las reglas rechazarían, sin grabar</translation>
    </message>
    <message>
        <source>&amp;Conferir</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>Confere e, confirmado, grava em cada empresa como o editor grava</source>
        <translation>Verifica y, confirmado, graba en cada empresa como graba el editor</translation>
    </message>
    <message>
        <source>C&amp;opiar</source>
        <translation>C&amp;opiar</translation>
    </message>
</context>
<context>
    <name>TF_Comparacao_Parametros</name>
    <message>
        <source>%1 ganha: %2</source>
        <translation>%1 gana: %2</translation>
    </message>
    <message>
        <source>%1 perde: %2</source>
        <translation>%1 pierde: %2</translation>
    </message>
    <message>
        <source>O banco parou a gravação; as empresas seguintes não foram tentadas.</source>
        <translation>La base de datos detuvo la grabación; las empresas siguientes no se intentaron.</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>%1 (compartilhado)</source>
        <translation>%1 (compartido)</translation>
    </message>
    <message>
        <source>Vale para todas as empresas; não é copiado por empresa.</source>
        <translation>Vale para todas las empresas; no se copia por empresa.</translation>
    </message>
    <message>
        <source>1 campo difere</source>
        <translation>1 campo difiere</translation>
    </message>
    <message>
        <source>%1 campos diferem</source>
        <translation>%1 campos difieren</translation>
    </message>
    <message>
        <source>Aba</source>
        <translation>Pestaña</translation>
    </message>
    <message>
        <source>Marque os campos ou as abas a copiar.</source>
        <translation>Marque los campos o las pestañas a copiar.</translation>
    </message>
    <message>
        <source>Marque as empresas que recebem a cópia.</source>
        <translation>Marque las empresas que reciben la copia.</translation>
    </message>
    <message>
        <source>Nenhuma empresa receberia a cópia.</source>
        <translation>Ninguna empresa recibiría la copia.</translation>
    </message>
    <message>
        <source>Gravar a cópia em %1 empresa(s)? As que forem recusadas ficam como estão.</source>
        <translation>¿Grabar la copia en %1 empresa(s)? Las rechazadas quedan como están.</translation>
    </message>
    <message>
        <source>Conferência da cópia (nada foi gravado):</source>
        <translation>Verificación de la copia (no se grabó nada):</translation>
    </message>
    <message>
        <source>Resultado da cópia:</source>
        <translation>Resultado de la copia:</translation>
    </message>
    <message>
        <source>seria gravada</source>
        <translation>se grabaría</translation>
    </message>
    <message>
        <source>incluída</source>
        <translation>incluida</translation>
    </message>
    <message>
        <source>gravada</source>
        <translation>grabada</translation>
    </message>
    <message>
        <source>nada a alterar</source>
        <translation>nada que cambiar</translation>
    </message>
    <message>
        <source>recusada; nada foi gravado nela</source>
        <translation>rechazada; no se grabó nada en ella</translation>
    </message>
    <message>
        <source>Empresa %1: %2</source>
        <translation>Empresa %1: %2</translation>
    </message>
</context>
<context>
    <name>report::PreviewDialog</name>
    <message>
        <source>Visualização do relatório</source>
        <translation>Vista previa del informe</translation>
    </message>
    <message>
        <source>Primeira</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>Largura da página</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Nada a imprimir.</source>
        <translation>Nada para imprimir.</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Salvar como PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>F_Historico_Parametros</name>
    <message>
        <source>Histórico dos Parâmetros</source>
        <translation>Historial de los Parámetros</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>&amp;Filtrar</source>
        <translation>&amp;Filtrar</translation>
    </message>
    <message>
        <source>Alteração</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Valor anterior</source>
        <translation>Valor anterior</translation>
    </message>
    <message>
        <source>Valor novo</source>
        <translation>Valor nuevo</translation>
    </message>
    <message>
        <source>Programa</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Desfaz o conjunto de alterações selecionado, gravando como o editor</source>
        <translation>Deshace el conjunto de cambios seleccionado, grabando como el editor</translation>
    </message>
    <message>
        <source>&amp;Restaurar conjunto</source>
        <translation>&amp;Restaurar conjunto</translation>
    </message>
    <message>
        <source>Visualiza, imprime ou grava em PDF o histórico mostrado</source>
        <translation>Visualiza, imprime o graba en PDF el historial mostrado</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TF_Historico_Parametros</name>
    <message>
        <source>Não é possível restaurar: %1.</source>
        <translation>No es posible restaurar: %1.</translation>
    </message>
    <message>
        <source>Nada a restaurar: os parâmetros já estão assim.</source>
        <translation>Nada que restaurar: los parámetros ya están así.</translation>
    </message>
    <message>
        <source>A restauração seria recusada:</source>
        <translation>La restauración sería rechazada:</translation>
    </message>
    <message>
        <source> volta a existir</source>
        <translation> vuelve a existir</translation>
    </message>
    <message>
        <source> é excluído</source>
        <translation> se elimina</translation>
    </message>
    <message>
        <source>Restaurar o conjunto %1? Muda:</source>
        <translation>¿Restaurar el conjunto %1? Cambia:</translation>
    </message>
    <message>
        <source>Faixa de cotação</source>
        <translation>Rango de cotización</translation>
    </message>
    <message>
        <source>Usuário de compra</source>
        <translation>Usuario de compra</translation>
    </message>
    <message>
        <source>Material de saída por código de barras</source>
        <translation>Material de salida por código de barras</translation>
    </message>
    <message>
        <source>Linha do grupo</source>
        <translation>Línea del grupo</translation>
    </message>
    <message>
        <source>Configuração comum</source>
        <translation>Configuración común</translation>
    </message>
    <message>
        <source>incluído</source>
        <translation>incluido</translation>
    </message>
    <message>
        <source>excluído</source>
        <translation>eliminado</translation>
    </message>
    <message>
        <source>(todos)</source>
        <translation>(todos)</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>conjunto %1</source>
        <translation>conjunto %1</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data e hora</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Conjunto</source>
        <translation>Conjunto</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Valor anterior</source>
        <translation>Valor anterior</translation>
    </message>
    <message>
        <source>Valor novo</source>
        <translation>Valor nuevo</translation>
    </message>
    <message>
        <source>&amp;Histórico</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>Quem alterou os parâmetros da empresa, quando, e o que eram antes</source>
        <translation>Quién cambió los parámetros de la empresa, cuándo, y qué eran antes</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
</context>
<context>
    <name>ListasParametros</name>
    <message>
        <source>%1 faixa(s)</source>
        <translation>%1 franja(s)</translation>
    </message>
    <message>
        <source>%1 usuário(s)</source>
        <translation>%1 usuario(s)</translation>
    </message>
    <message>
        <source>%1 material(is)</source>
        <translation>%1 material(es)</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 participante(s)</source>
        <translation>%1 participante(s)</translation>
    </message>
</context>
</TS>
