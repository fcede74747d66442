<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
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
    <name>PreviewDialog</name>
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
</TS>
