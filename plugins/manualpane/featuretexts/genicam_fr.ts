<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>GenICam</name>
    <message>
        <source>ZeltoNodeName</source>
        <translation>Nom du nœud</translation>
    </message>
    <message>
        <source>ZeltoInterfaceType</source>
        <translation>Type d'interface</translation>
    </message>
    <message>
        <source>ZeltoCppEnumType</source>
        <translation>Type d'énumération C++</translation>
    </message>
    <message>
        <source>ZeltoCppSampleCode</source>
        <translation>Exemple de code C++</translation>
    </message>
    <message>
        <source>ZeltoPossibleValues</source>
        <translation>Valeurs possibles</translation>
    </message>
    <message>
        <source>ZeltoSymbolicName</source>
        <translation>Nom symbolique</translation>
    </message>
    <message>
        <source>ZeltoCppEnumValue</source>
        <translation>Valeur d'énumération C++</translation>
    </message>
    <message>
        <source>ZeltoGetHelp</source>
        <translation>Obtenir de l'aide</translation>
    </message>
    <message>
        <source>Width_Tooltip</source>
        <translation>Largeur de l'image fournie par l'appareil (en pixels).</translation>
    </message>
    <message>
        <source>Height_Tooltip</source>
        <translation>Hauteur de l'image fournie par l'appareil (en pixels).</translation>
    </message>
    <message>
        <source>PixelFormat_Tooltip</source>
        <translation>Format des pixels fournis par l'appareil.</translation>
    </message>
    <message>
        <source>Gain_Tooltip</source>
        <translation>Règle le gain sélectionné en valeur absolue.</translation>
    </message>
    <message>
        <source>Gain_Description</source>
        <translation>Règle le gain sélectionné en valeur absolue, en dB. C'est un facteur d'amplification appliqué au signal vidéo.</translation>
    </message>
    <message>
        <source>ExposureTime_Tooltip</source>
        <translation>Règle le temps d'exposition en microsecondes.</translation>
    </message>
    <message>
        <source>AcquisitionMode_Tooltip</source>
        <translation>Définit le mode d'acquisition de l'appareil.</translation>
    </message>
</context>
</TS>
