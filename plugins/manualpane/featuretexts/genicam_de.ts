<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>GenICam</name>
    <message>
        <source>ZeltoNodeName</source>
        <translation>Knotenname</translation>
    </message>
    <message>
        <source>ZeltoInterfaceType</source>
        <translation>Schnittstellentyp</translation>
    </message>
    <message>
        <source>ZeltoCppEnumType</source>
        <translation>C++-Aufzählungstyp</translation>
    </message>
    <message>
        <source>ZeltoCppSampleCode</source>
        <translation>C++-Beispielcode</translation>
    </message>
    <message>
        <source>ZeltoPossibleValues</source>
        <translation>Mögliche Werte</translation>
    </message>
    <message>
        <source>ZeltoSymbolicName</source>
        <translation>Symbolischer Name</translation>
    </message>
    <message>
        <source>ZeltoCppEnumValue</source>
        <translation>C++-Aufzählungswert</translation>
    </message>
    <message>
        <source>ZeltoGetHelp</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Width_Tooltip</source>
        <translation>Breite des vom Gerät gelieferten Bildes (in Pixeln).</translation>
    </message>
    <message>
        <source>Width_Description</source>
        <translation>Breite des vom Gerät gelieferten Bildes in Pixeln. Zusammen mit OffsetX wählt sie die ausgelesenen Spalten des Sensors.</translation>
    </message>
    <message>
        <source>Height_Tooltip</source>
        <translation>Höhe des vom Gerät gelieferten Bildes (in Pixeln).</translation>
    </message>
    <message>
        <source>Height_Description</source>
        <translation>Höhe des vom Gerät gelieferten Bildes in Pixeln. Zusammen mit OffsetY wählt sie die ausgelesenen Zeilen des Sensors.</translation>
    </message>
    <message>
        <source>OffsetX_Tooltip</source>
        <translation>Horizontaler Versatz vom Ursprung zur Region of Interest (in Pixeln).</translation>
    </message>
    <message>
        <source>OffsetY_Tooltip</source>
        <translation>Vertikaler Versatz vom Ursprung zur Region of Interest (in Pixeln).</translation>
    </message>
    <message>
        <source>PixelFormat_Tooltip</source>
        <translation>Format der vom Gerät gelieferten Pixel.</translation>
    </message>
    <message>
        <source>PixelFormat_Description</source>
        <translation>Format der vom Gerät gelieferten Pixel. Es fasst die Angaben von Pixelgröße und Farbfilter in einem Merkmal zusammen.</translation>
    </message>
    <message>
        <source>Gain_Tooltip</source>
        <translation>Stellt die gewählte Verstärkung als absoluten Wert ein.</translation>
    </message>
    <message>
        <source>Gain_Description</source>
        <translation>Stellt die gewählte Verstärkung als absoluten Wert in dB ein. Dies ist ein Verstärkungsfaktor, der auf das Videosignal angewendet wird.</translation>
    </message>
    <message>
        <source>ExposureTime_Tooltip</source>
        <translation>Legt die Belichtungszeit in Mikrosekunden fest.</translation>
    </message>
    <message>
        <source>ExposureTime_Description</source>
        <translation>Legt die Belichtungszeit in Mikrosekunden fest, wenn ExposureAuto aus ist. Sie bestimmt, wie lange die lichtempfindlichen Zellen belichtet werden.</translation>
    </message>
    <message>
        <source>AcquisitionMode_Tooltip</source>
        <translation>Legt den Aufnahmemodus des Geräts fest.</translation>
    </message>
    <message>
        <source>AcquisitionMode_Description</source>
        <translation>Legt den Aufnahmemodus des Geräts fest. Er bestimmt vor allem, wie viele Bilder eine Aufnahme liefert und wie sie endet.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_Continuous_Tooltip</source>
        <translation>Bilder werden fortlaufend aufgenommen, bis der Befehl AcquisitionStop sie beendet.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_SingleFrame_Tooltip</source>
        <translation>Ein Bild wird aufgenommen.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_MultiFrame_Tooltip</source>
        <translation>Die mit AcquisitionFrameCount angegebene Zahl von Bildern wird aufgenommen.</translation>
    </message>
    <message>
        <source>AcquisitionStart_Tooltip</source>
        <translation>Startet die Bildaufnahme des Geräts.</translation>
    </message>
    <message>
        <source>AcquisitionStop_Tooltip</source>
        <translation>Beendet die Bildaufnahme des Geräts am Ende des aktuellen Bildes.</translation>
    </message>
    <message>
        <source>TriggerMode_Tooltip</source>
        <translation>Legt fest, ob der gewählte Trigger aktiv ist.</translation>
    </message>
    <message>
        <source>BlackLevel_Tooltip</source>
        <translation>Stellt den analogen Schwarzwert als absoluten physikalischen Wert ein.</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>Stellt die Gammakorrektur der Pixelintensität ein.</translation>
    </message>
</context>
</TS>
