<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>GenICam</name>
    <message>
        <source>ZeltoNodeName</source>
        <translation>Nombre del nodo</translation>
    </message>
    <message>
        <source>ZeltoInterfaceType</source>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <source>ZeltoCppEnumType</source>
        <translation>Tipo de enumeración C++</translation>
    </message>
    <message>
        <source>ZeltoCppSampleCode</source>
        <translation>Código de ejemplo C++</translation>
    </message>
    <message>
        <source>ZeltoPossibleValues</source>
        <translation>Valores posibles</translation>
    </message>
    <message>
        <source>ZeltoSymbolicName</source>
        <translation>Nombre simbólico</translation>
    </message>
    <message>
        <source>ZeltoCppEnumValue</source>
        <translation>Valor de enumeración C++</translation>
    </message>
    <message>
        <source>ZeltoGetHelp</source>
        <translation>Obtener ayuda</translation>
    </message>
    <message>
        <source>Width_Tooltip</source>
        <translation>Ancho de la imagen entregada por el dispositivo (en píxeles).</translation>
    </message>
    <message>
        <source>Gain_Tooltip</source>
        <translation>Controla la ganancia seleccionada como valor absoluto.</translation>
    </message>
</context>
</TS>
