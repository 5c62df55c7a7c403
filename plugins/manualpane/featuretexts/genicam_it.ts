<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>GenICam</name>
    <message>
        <source>ZeltoNodeName</source>
        <translation>Nome del nodo</translation>
    </message>
    <message>
        <source>ZeltoInterfaceType</source>
        <translation>Tipo di interfaccia</translation>
    </message>
    <message>
        <source>ZeltoCppEnumType</source>
        <translation>Tipo di enumerazione C++</translation>
    </message>
    <message>
        <source>ZeltoCppSampleCode</source>
        <translation>Codice di esempio C++</translation>
    </message>
    <message>
        <source>ZeltoPossibleValues</source>
        <translation>Valori possibili</translation>
    </message>
    <message>
        <source>ZeltoSymbolicName</source>
        <translation>Nome simbolico</translation>
    </message>
    <message>
        <source>ZeltoCppEnumValue</source>
        <translation>Valore di enumerazione C++</translation>
    </message>
    <message>
        <source>ZeltoGetHelp</source>
        <translation>Ottieni aiuto</translation>
    </message>
    <message>
        <source>Width_Tooltip</source>
        <translation>Larghezza dell'immagine fornita dal dispositivo (in pixel).</translation>
    </message>
    <message>
        <source>Gain_Tooltip</source>
        <translation>Regola il guadagno selezionato come valore assoluto.</translation>
    </message>
</context>
</TS>
