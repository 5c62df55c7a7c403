<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message>
        <source>NumBuffer_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>NumBuffer_DisplayName</source>
        <translation>Pufferanzahl</translation>
    </message>
    <message>
        <source>NumBuffer_Tooltip</source>
        <translation>Puffer, die der Ereignis-Grabber für Kameraereignisse bereithält.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Alle Kategorien der Kamera.</translation>
    </message>
</context>
<context>
    <name>GenICam</name>
    <message>
        <source>AcquisitionControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>AcquisitionControl_DisplayName</source>
        <translation>Aufnahmesteuerung</translation>
    </message>
    <message>
        <source>AcquisitionControl_Tooltip</source>
        <translation>Start, Stopp, Bildrate, Belichtung und Trigger der Aufnahme.</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_DisplayName</source>
        <translation>Bildanzahl</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_Tooltip</source>
        <translation>Anzahl der Bilder einer MultiFrame-Aufnahme.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_Description</source>
        <translation>Schalter: angehakt ist ein, nicht angehakt ist aus.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_DisplayName</source>
        <translation>Bildratenbegrenzung</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_Tooltip</source>
        <translation>Begrenzt die Bildrate auf AcquisitionFrameRate, wenn eingeschaltet.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_Description</source>
        <translation>Gleitkommazahl (in Hz).</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_DisplayName</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_Tooltip</source>
        <translation>Höchste Bildrate, solange die Begrenzung eingeschaltet ist.</translation>
    </message>
    <message>
        <source>AcquisitionMode_Description</source>
        <translation>Auswahl aus Werten; welche, hängt von der Kamera ab.</translation>
    </message>
    <message>
        <source>AcquisitionMode_DisplayName</source>
        <translation>Aufnahmemodus</translation>
    </message>
    <message>
        <source>AcquisitionMode_Tooltip</source>
        <translation>Legt fest, wie viele Bilder ein Aufnahmestart liefert und wann die Aufnahme endet.</translation>
    </message>
    <message>
        <source>AcquisitionStart_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>AcquisitionStart_DisplayName</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>AcquisitionStart_Tooltip</source>
        <translation>Startet die Aufnahme; danach liefert die Kamera Bilder.</translation>
    </message>
    <message>
        <source>AcquisitionStop_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>AcquisitionStop_DisplayName</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <source>AcquisitionStop_Tooltip</source>
        <translation>Beendet die Aufnahme nach dem laufenden Bild.</translation>
    </message>
    <message>
        <source>ActionControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>ActionControl_DisplayName</source>
        <translation>Aktionsbefehle</translation>
    </message>
    <message>
        <source>ActionControl_Tooltip</source>
        <translation>Schlüssel und Gruppen, auf die die Kamera bei Aktionsbefehlen hört.</translation>
    </message>
    <message>
        <source>ActionDeviceKey_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>ActionDeviceKey_DisplayName</source>
        <translation>Aktions-Geräteschlüssel</translation>
    </message>
    <message>
        <source>ActionDeviceKey_Tooltip</source>
        <translation>Schlüssel, den ein Aktionsbefehl tragen muss, damit die Kamera ihn ausführt.</translation>
    </message>
    <message>
        <source>ActionGroupKey_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>ActionGroupKey_DisplayName</source>
        <translation>Aktions-Gruppenschlüssel</translation>
    </message>
    <message>
        <source>ActionGroupKey_Tooltip</source>
        <translation>Gruppe, zu der die Kamera für die gewählte Aktion gehört.</translation>
    </message>
    <message>
        <source>ActionGroupMask_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>ActionGroupMask_DisplayName</source>
        <translation>Aktions-Gruppenmaske</translation>
    </message>
    <message>
        <source>ActionGroupMask_Tooltip</source>
        <translation>Bitmaske, mit der die Gruppe eines Aktionsbefehls verglichen wird.</translation>
    </message>
    <message>
        <source>ActionSelector_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>ActionSelector_DisplayName</source>
        <translation>Aktionsauswahl</translation>
    </message>
    <message>
        <source>ActionSelector_Tooltip</source>
        <translation>Wählt die Aktion, deren Gruppenschlüssel und Maske eingestellt werden.</translation>
    </message>
    <message>
        <source>AnalogControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>AnalogControl_DisplayName</source>
        <translation>Analogsteuerung</translation>
    </message>
    <message>
        <source>AnalogControl_Tooltip</source>
        <translation>Verstärkung, Schwarzwert und Gamma des Bildsignals.</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_Description</source>
        <translation>Gleitkommazahl von {min} bis {max} (in µs).</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_DisplayName</source>
        <translation>Untere Belichtungsgrenze</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_Tooltip</source>
        <translation>Kürzeste Belichtungszeit, die die automatische Belichtung wählt.</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_Description</source>
        <translation>Gleitkommazahl von {min} bis {max} (in µs).</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_DisplayName</source>
        <translation>Obere Belichtungsgrenze</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_Tooltip</source>
        <translation>Längste Belichtungszeit, die die automatische Belichtung wählt.</translation>
    </message>
    <message>
        <source>AutoFunctionControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>AutoFunctionControl_DisplayName</source>
        <translation>Automatikfunktionen</translation>
    </message>
    <message>
        <source>AutoFunctionControl_Tooltip</source>
        <translation>Ziele und Grenzen der automatischen Belichtung und Verstärkung.</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_Description</source>
        <translation>Auswahl aus: AntiFlickerOff, AntiFlickerAuto, AntiFlicker50Hz, AntiFlicker60Hz.</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_DisplayName</source>
        <translation>Profil der Automatik</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_Tooltip</source>
        <translation>Wie die Automatiken Flimmern von Netzlicht vermeiden: aus, automatisch, 50 Hz oder 60 Hz.</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Description</source>
        <translation>Gleitkommazahl von {min} bis {max} (in dB).</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_DisplayName</source>
        <translation>Untere Verstärkungsgrenze</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Tooltip</source>
        <translation>Kleinste Verstärkung, die die automatische Verstärkung wählt.</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_Description</source>
        <translation>Gleitkommazahl von {min} bis {max} (in dB).</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_DisplayName</source>
        <translation>Obere Verstärkungsgrenze</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_Tooltip</source>
        <translation>Größte Verstärkung, die die automatische Verstärkung wählt.</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_Description</source>
        <translation>Gleitkommazahl von {min} bis {max}.</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_DisplayName</source>
        <translation>Zielhelligkeit</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_Tooltip</source>
        <translation>Mittlere Helligkeit als Anteil des Vollausschlags, die die Automatiken anstreben.</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_Description</source>
        <translation>Auswahl aus: Red, Green, Blue.</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_DisplayName</source>
        <translation>Farbkanalauswahl</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_Tooltip</source>
        <translation>Wählt den Farbkanal, dessen Faktor BalanceRatio einstellt.</translation>
    </message>
    <message>
        <source>BalanceRatio_Description</source>
        <translation>Gleitkommazahl.</translation>
    </message>
    <message>
        <source>BalanceRatio_DisplayName</source>
        <translation>Abgleichfaktor</translation>
    </message>
    <message>
        <source>BalanceRatio_Tooltip</source>
        <translation>Faktor, mit dem der gewählte Farbkanal für den Weißabgleich multipliziert wird.</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_Description</source>
        <translation>Auswahl aus Werten; welche, hängt von der Kamera ab.</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_DisplayName</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_Tooltip</source>
        <translation>Gleicht die Farbkanäle so ab, dass Grau grau erscheint.</translation>
    </message>
    <message>
        <source>BlackLevelSelector_Description</source>
        <translation>Auswahl aus: All.</translation>
    </message>
    <message>
        <source>BlackLevelSelector_DisplayName</source>
        <translation>Schwarzwertauswahl</translation>
    </message>
    <message>
        <source>BlackLevelSelector_Tooltip</source>
        <translation>Wählt den Schwarzwert, den BlackLevel einstellt.</translation>
    </message>
    <message>
        <source>BlackLevel_Description</source>
        <translation>Gleitkommazahl von {min} bis {max} (in DN).</translation>
    </message>
    <message>
        <source>BlackLevel_DisplayName</source>
        <translation>Schwarzwert</translation>
    </message>
    <message>
        <source>BlackLevel_Tooltip</source>
        <translation>Wert, der zu jedem Pixel addiert wird; er hebt die dunklen Bildteile an.</translation>
    </message>
    <message>
        <source>ChunkDataControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>ChunkDataControl_DisplayName</source>
        <translation>Chunk-Daten</translation>
    </message>
    <message>
        <source>ChunkDataControl_Tooltip</source>
        <translation>Zusatzdaten, die an jedes Bild angehängt werden.</translation>
    </message>
    <message>
        <source>ChunkExposureTime_Description</source>
        <translation>Gleitkommazahl von {min} bis {max}. Nur lesbar.</translation>
    </message>
    <message>
        <source>ChunkExposureTime_DisplayName</source>
        <translation>Chunk-Belichtungszeit</translation>
    </message>
    <message>
        <source>ChunkExposureTime_Tooltip</source>
        <translation>Belichtungszeit, mit der dieses Bild aufgenommen wurde.</translation>
    </message>
    <message>
        <source>ChunkFrameID_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>ChunkFrameID_DisplayName</source>
        <translation>Chunk-Bild-ID</translation>
    </message>
    <message>
        <source>ChunkFrameID_Tooltip</source>
        <translation>Fortlaufende Nummer des Bildes, aus den angehängten Chunk-Daten.</translation>
    </message>
    <message>
        <source>ChunkGain_Description</source>
        <translation>Gleitkommazahl von {min} bis {max}. Nur lesbar.</translation>
    </message>
    <message>
        <source>ChunkGain_DisplayName</source>
        <translation>Chunk-Verstärkung</translation>
    </message>
    <message>
        <source>ChunkGain_Tooltip</source>
        <translation>Verstärkung, mit der dieses Bild aufgenommen wurde.</translation>
    </message>
    <message>
        <source>ChunkModeActive_Description</source>
        <translation>Schalter: angehakt ist ein, nicht angehakt ist aus.</translation>
    </message>
    <message>
        <source>ChunkModeActive_DisplayName</source>
        <translation>Chunk-Modus</translation>
    </message>
    <message>
        <source>ChunkModeActive_Tooltip</source>
        <translation>Hängt Bild-ID, Zeitstempel, Belichtung und Verstärkung an jedes Bild an.</translation>
    </message>
    <message>
        <source>ChunkTimestamp_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>ChunkTimestamp_DisplayName</source>
        <translation>Chunk-Zeitstempel</translation>
    </message>
    <message>
        <source>ChunkTimestamp_Tooltip</source>
        <translation>Zeitpunkt der Aufnahme des Bildes, aus den Chunk-Daten.</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_Description</source>
        <translation>Gleitkommazahl von {min} bis {max}.</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_DisplayName</source>
        <translation>Farbanpassung Farbton</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_Tooltip</source>
        <translation>Dreht den Farbton der gewählten Farbe.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_Description</source>
        <translation>Gleitkommazahl von {min} bis {max}.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_DisplayName</source>
        <translation>Farbanpassung Sättigung</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_Tooltip</source>
        <translation>Verstärkt oder schwächt die Sättigung der gewählten Farbe.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_Description</source>
        <translation>Auswahl aus: Red, Yellow, Green, Cyan, Blue, Magenta.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_DisplayName</source>
        <translation>Farbanpassungsauswahl</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_Tooltip</source>
        <translation>Wählt den Farbton, dessen Farbwinkel und Sättigung angepasst werden.</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_DisplayName</source>
        <translation>Farbkalibrierung</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_Tooltip</source>
        <translation>Emulation: Farbtafel-Szene und Farbverarbeitung der emulierten Kamera.</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_Description</source>
        <translation>Auswahl aus 9 Werten, darunter Gain00, Gain01, Gain02, Gain10, Gain11, Gain12.</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_DisplayName</source>
        <translation>Matrixelement-Auswahl</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_Tooltip</source>
        <translation>Wählt das Element der Farbmatrix, das ColorTransformationValue einstellt.</translation>
    </message>
    <message>
        <source>ColorTransformationValue_Description</source>
        <translation>Gleitkommazahl von {min} bis {max}.</translation>
    </message>
    <message>
        <source>ColorTransformationValue_DisplayName</source>
        <translation>Matrixelement</translation>
    </message>
    <message>
        <source>ColorTransformationValue_Tooltip</source>
        <translation>Wert des gewählten Elements der Farbmatrix, die die Farbkanäle mischt.</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_DisplayName</source>
        <translation>Größe des Kompressionsdeskriptors</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_Tooltip</source>
        <translation>Bytes des Deskriptors, den der Entpacker braucht; 0 ohne Kompression.</translation>
    </message>
    <message>
        <source>CompressionDescriptor_Description</source>
        <translation>Block roher Bytes, der als Ganzes gelesen oder geschrieben wird. Nur lesbar.</translation>
    </message>
    <message>
        <source>CompressionDescriptor_DisplayName</source>
        <translation>Kompressionsdeskriptor</translation>
    </message>
    <message>
        <source>CompressionDescriptor_Tooltip</source>
        <translation>Beschreibung der Kompression, mit der der Betrachter die Bilder entpackt.</translation>
    </message>
    <message>
        <source>DemosaicingMode_Description</source>
        <translation>Auswahl aus: Simple, Advanced.</translation>
    </message>
    <message>
        <source>DemosaicingMode_DisplayName</source>
        <translation>Demosaicing</translation>
    </message>
    <message>
        <source>DemosaicingMode_Tooltip</source>
        <translation>Verfahren, das aus dem Bayer-Muster ein Farbbild errechnet.</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_Description</source>
        <translation>Auswahl aus: UTF8. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_DisplayName</source>
        <translation>Zeichensatz</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_Tooltip</source>
        <translation>Zeichensatz, in dem die Kamera ihre Texte ablegt.</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_DisplayName</source>
        <translation>Version der Farbverarbeitung</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Tooltip</source>
        <translation>Version der Farbverarbeitung der Kamera; der Farbkalibrator prüft sie.</translation>
    </message>
    <message>
        <source>DeviceControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>DeviceControl_DisplayName</source>
        <translation>Gerätesteuerung</translation>
    </message>
    <message>
        <source>DeviceControl_Tooltip</source>
        <translation>Angaben zur Kamera und ihr Zurücksetzen.</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_DisplayName</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_Tooltip</source>
        <translation>Version der Firmware; ein Firmware-Update ändert sie.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_DisplayName</source>
        <translation>GenCP-Hauptversion</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_Tooltip</source>
        <translation>Hauptversion des Steuerprotokolls, das die Kamera spricht.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_DisplayName</source>
        <translation>GenCP-Nebenversion</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_Tooltip</source>
        <translation>Nebenversion des Steuerprotokolls, das die Kamera spricht.</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_DisplayName</source>
        <translation>Verbindungsauswahl</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_Tooltip</source>
        <translation>Wählt die Verbindung der Kamera, die die Verbindungseinstellungen betreffen.</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in B/s), in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_DisplayName</source>
        <translation>Verbindungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_Tooltip</source>
        <translation>Emulation: Geschwindigkeit der USB-Verbindung.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_Description</source>
        <translation>Auswahl aus: Off, On.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_DisplayName</source>
        <translation>Durchsatzbegrenzung</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_Tooltip</source>
        <translation>Begrenzt die Bandbreite, die der Bildstrom der Kamera belegt.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_Description</source>
        <translation>Ganzzahl (in B/s).</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_DisplayName</source>
        <translation>Durchsatzgrenze</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_Tooltip</source>
        <translation>Bandbreite des Bildstroms, solange die Begrenzung an ist; der Bandbreitenmanager stellt sie ein.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_DisplayName</source>
        <translation>Manifest-Schema (Hauptversion)</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_Tooltip</source>
        <translation>Hauptversion des Schemas der Beschreibungsdatei, die die Kamera mitliefert.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_DisplayName</source>
        <translation>Manifest-Schema (Nebenversion)</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_Tooltip</source>
        <translation>Nebenversion des Schemas der Beschreibungsdatei der Kamera.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_DisplayName</source>
        <translation>Beschreibungsdatei (Hauptversion)</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_Tooltip</source>
        <translation>Hauptversion der Beschreibungsdatei, aus der die Features der Kamera stammen.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_DisplayName</source>
        <translation>Beschreibungsdatei (Nebenversion)</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_Tooltip</source>
        <translation>Nebenversion der Beschreibungsdatei der Kamera.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_DisplayName</source>
        <translation>Beschreibungsdatei (Unterversion)</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_Tooltip</source>
        <translation>Unterversion der Beschreibungsdatei der Kamera.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_DisplayName</source>
        <translation>Herstellerangaben</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Tooltip</source>
        <translation>Zusätzliche Angaben des Herstellers zum Gerät.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Modellname</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Modell der Kamera; die Dokumentationslinks richten sich danach.</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_Description</source>
        <translation>Auswahl aus: Little, Big. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_DisplayName</source>
        <translation>Byte-Reihenfolge der Register</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_Tooltip</source>
        <translation>Reihenfolge, in der die Kamera die Bytes ihrer Register ablegt.</translation>
    </message>
    <message>
        <source>DeviceReset_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>DeviceReset_DisplayName</source>
        <translation>Gerät zurücksetzen</translation>
    </message>
    <message>
        <source>DeviceReset_Tooltip</source>
        <translation>Startet die Kamera neu; danach muss sie erneut geöffnet werden.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_Description</source>
        <translation>Ganzzahl. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_DisplayName</source>
        <translation>Namenskonvention (Hauptversion)</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_Tooltip</source>
        <translation>Hauptversion der Merkmalsnamenskonvention, der die Kamera folgt.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_Description</source>
        <translation>Ganzzahl. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_DisplayName</source>
        <translation>Namenskonvention (Nebenversion)</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_Tooltip</source>
        <translation>Nebenversion der Merkmalsnamenskonvention, der die Kamera folgt.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_Description</source>
        <translation>Ganzzahl. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_DisplayName</source>
        <translation>Namenskonvention (Unterversion)</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_Tooltip</source>
        <translation>Unterversion der Merkmalsnamenskonvention, der die Kamera folgt.</translation>
    </message>
    <message>
        <source>DeviceScanType_Description</source>
        <translation>Auswahl aus: Areascan, Linescan. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceScanType_DisplayName</source>
        <translation>Abtastart</translation>
    </message>
    <message>
        <source>DeviceScanType_Tooltip</source>
        <translation>Ob der Sensor eine Fläche oder eine Zeile aufnimmt.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Seriennummer, die diese Kamera von allen anderen unterscheidet.</translation>
    </message>
    <message>
        <source>DeviceTLType_Description</source>
        <translation>Auswahl aus: GigEVision, CoaXPress, USB3Vision, Custom. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceTLType_DisplayName</source>
        <translation>Transportschichttyp</translation>
    </message>
    <message>
        <source>DeviceTLType_Tooltip</source>
        <translation>Art der Verbindung, über die das Gerät erreicht wird, etwa GigE Vision oder USB3 Vision.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_DisplayName</source>
        <translation>Transportschicht-Hauptversion</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Tooltip</source>
        <translation>Hauptversion des Übertragungsstandards der Kamera.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_DisplayName</source>
        <translation>Transportschicht-Nebenversion</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Tooltip</source>
        <translation>Nebenversion des Übertragungsstandards der Kamera.</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_DisplayName</source>
        <translation>Transportschicht-Unterversion</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_Tooltip</source>
        <translation>Unterversion des Übertragungsstandards der Kamera.</translation>
    </message>
    <message>
        <source>DeviceUserID_Description</source>
        <translation>Text.</translation>
    </message>
    <message>
        <source>DeviceUserID_DisplayName</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>DeviceUserID_Tooltip</source>
        <translation>Frei wählbarer Name der Kamera, den die Kamera dauerhaft speichert.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Herstellername</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Name des Herstellers, wie die Kamera ihn meldet.</translation>
    </message>
    <message>
        <source>DeviceVersion_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceVersion_DisplayName</source>
        <translation>Geräteversion</translation>
    </message>
    <message>
        <source>DeviceVersion_Tooltip</source>
        <translation>Version der Kamera, wie sie sie meldet.</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Description</source>
        <translation>Auswahl aus: TestImage, ColorChart.</translation>
    </message>
    <message>
        <source>EmulatedColorScene_DisplayName</source>
        <translation>Emulierte Farbszene</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Tooltip</source>
        <translation>Emulation: Testbild oder eine Farbtafel mit 24 Feldern, gesehen durch die Farbverarbeitung.</translation>
    </message>
    <message>
        <source>EmulatedFallOff_Description</source>
        <translation>Auswahl aus: Spread, Corners.</translation>
    </message>
    <message>
        <source>EmulatedFallOff_DisplayName</source>
        <translation>Emulierter Randabfallverlauf</translation>
    </message>
    <message>
        <source>EmulatedFallOff_Tooltip</source>
        <translation>Emulation: ob der Randabfall von der Mitte an verläuft oder sich steil in den Ecken sammelt.</translation>
    </message>
    <message>
        <source>EmulatedFocus_Description</source>
        <translation>Gleitkommazahl von {min} bis {max}.</translation>
    </message>
    <message>
        <source>EmulatedFocus_DisplayName</source>
        <translation>Emulierter Fokus</translation>
    </message>
    <message>
        <source>EmulatedFocus_Tooltip</source>
        <translation>Emulation: Stellung des Fokusrings; bei 50 ist das Ziel scharf.</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_DisplayName</source>
        <translation>Emulierter Bildverlust</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_Tooltip</source>
        <translation>Emulation: Bilder pro Tausend, die unterwegs verloren gehen und als fehlgeschlagen ankommen.</translation>
    </message>
    <message>
        <source>EmulatedNoise_Description</source>
        <translation>Gleitkommazahl von {min} bis {max} (in DN).</translation>
    </message>
    <message>
        <source>EmulatedNoise_DisplayName</source>
        <translation>Emuliertes Rauschen</translation>
    </message>
    <message>
        <source>EmulatedNoise_Tooltip</source>
        <translation>Emulation: Standardabweichung des Rauschens in der Farbtafel-Szene, in 8-Bit-Stufen.</translation>
    </message>
    <message>
        <source>EmulatedScene_Description</source>
        <translation>Auswahl aus: TestImage, FlatField, FocusTarget.</translation>
    </message>
    <message>
        <source>EmulatedScene_DisplayName</source>
        <translation>Emulierte Szene</translation>
    </message>
    <message>
        <source>EmulatedScene_Tooltip</source>
        <translation>Emulation: was die Kamera sieht – Testbild, gleichmäßig helles Feld oder Fokusziel.</translation>
    </message>
    <message>
        <source>EmulatedVignetting_Description</source>
        <translation>Gleitkommazahl von {min} bis {max}.</translation>
    </message>
    <message>
        <source>EmulatedVignetting_DisplayName</source>
        <translation>Emulierte Vignettierung</translation>
    </message>
    <message>
        <source>EmulatedVignetting_Tooltip</source>
        <translation>Emulation: Anteil des Lichts, der in den Sensorecken durch Randabfall verloren geht.</translation>
    </message>
    <message>
        <source>EmulationControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>EmulationControl_DisplayName</source>
        <translation>Emulation</translation>
    </message>
    <message>
        <source>EmulationControl_Tooltip</source>
        <translation>Einstellungen, die nur die emulierte Kamera kennt.</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_DisplayName</source>
        <translation>Emulierter Paketverlust</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_Tooltip</source>
        <translation>Emulation: Bildstrompakete pro Tausend, die beim ersten Senden verloren gehen; Wiederholungen kommen an.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_Continuous_Tooltip</source>
        <translation>Setzt Aufnahmemodus auf „Continuous“.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_MultiFrame_Tooltip</source>
        <translation>Setzt Aufnahmemodus auf „MultiFrame“.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_SingleFrame_Tooltip</source>
        <translation>Setzt Aufnahmemodus auf „SingleFrame“.</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlicker50Hz_Tooltip</source>
        <translation>Setzt Profil der Automatik auf „AntiFlicker50Hz“.</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlicker60Hz_Tooltip</source>
        <translation>Setzt Profil der Automatik auf „AntiFlicker60Hz“.</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlickerAuto_Tooltip</source>
        <translation>Setzt Profil der Automatik auf „AntiFlickerAuto“.</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlickerOff_Tooltip</source>
        <translation>Setzt Profil der Automatik auf „AntiFlickerOff“.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Blue_Tooltip</source>
        <translation>Setzt Farbkanalauswahl auf „Blue“.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Green_Tooltip</source>
        <translation>Setzt Farbkanalauswahl auf „Green“.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Red_Tooltip</source>
        <translation>Setzt Farbkanalauswahl auf „Red“.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Continuous_Tooltip</source>
        <translation>Setzt Automatischer Weißabgleich auf „Continuous“.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Off_Tooltip</source>
        <translation>Setzt Automatischer Weißabgleich auf „Off“.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Once_Tooltip</source>
        <translation>Setzt Automatischer Weißabgleich auf „Once“.</translation>
    </message>
    <message>
        <source>EnumEntry_BlackLevelSelector_All_Tooltip</source>
        <translation>Setzt Schwarzwertauswahl auf „All“.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Blue_Tooltip</source>
        <translation>Setzt Farbanpassungsauswahl auf „Blue“.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Cyan_Tooltip</source>
        <translation>Setzt Farbanpassungsauswahl auf „Cyan“.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Green_Tooltip</source>
        <translation>Setzt Farbanpassungsauswahl auf „Green“.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Magenta_Tooltip</source>
        <translation>Setzt Farbanpassungsauswahl auf „Magenta“.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Red_Tooltip</source>
        <translation>Setzt Farbanpassungsauswahl auf „Red“.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Yellow_Tooltip</source>
        <translation>Setzt Farbanpassungsauswahl auf „Yellow“.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain00_Tooltip</source>
        <translation>Setzt Matrixelement-Auswahl auf „Gain00“.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain01_Tooltip</source>
        <translation>Setzt Matrixelement-Auswahl auf „Gain01“.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain02_Tooltip</source>
        <translation>Setzt Matrixelement-Auswahl auf „Gain02“.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain10_Tooltip</source>
        <translation>Setzt Matrixelement-Auswahl auf „Gain10“.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain11_Tooltip</source>
        <translation>Setzt Matrixelement-Auswahl auf „Gain11“.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain12_Tooltip</source>
        <translation>Setzt Matrixelement-Auswahl auf „Gain12“.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain20_Tooltip</source>
        <translation>Setzt Matrixelement-Auswahl auf „Gain20“.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain21_Tooltip</source>
        <translation>Setzt Matrixelement-Auswahl auf „Gain21“.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain22_Tooltip</source>
        <translation>Setzt Matrixelement-Auswahl auf „Gain22“.</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Advanced_Tooltip</source>
        <translation>Setzt Demosaicing auf „Advanced“.</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Simple_Tooltip</source>
        <translation>Setzt Demosaicing auf „Simple“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceCharacterSet_UTF8_Tooltip</source>
        <translation>Setzt Zeichensatz auf „UTF8“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceLinkThroughputLimitMode_Off_Tooltip</source>
        <translation>Setzt Durchsatzbegrenzung auf „Off“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceLinkThroughputLimitMode_On_Tooltip</source>
        <translation>Setzt Durchsatzbegrenzung auf „On“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceRegistersEndianness_Big_Tooltip</source>
        <translation>Setzt Byte-Reihenfolge der Register auf „Big“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceRegistersEndianness_Little_Tooltip</source>
        <translation>Setzt Byte-Reihenfolge der Register auf „Little“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceScanType_Areascan_Tooltip</source>
        <translation>Setzt Abtastart auf „Areascan“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceScanType_Linescan_Tooltip</source>
        <translation>Setzt Abtastart auf „Linescan“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_CoaXPress_Tooltip</source>
        <translation>Setzt Transportschichttyp auf „CoaXPress“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_Custom_Tooltip</source>
        <translation>Setzt Transportschichttyp auf „Custom“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_GigEVision_Tooltip</source>
        <translation>Setzt Transportschichttyp auf „GigEVision“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_USB3Vision_Tooltip</source>
        <translation>Setzt Transportschichttyp auf „USB3Vision“.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_ColorChart_Tooltip</source>
        <translation>Setzt Emulierte Farbszene auf „ColorChart“.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_TestImage_Tooltip</source>
        <translation>Setzt Emulierte Farbszene auf „TestImage“.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedFallOff_Corners_Tooltip</source>
        <translation>Setzt Emulierter Randabfallverlauf auf „Corners“.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedFallOff_Spread_Tooltip</source>
        <translation>Setzt Emulierter Randabfallverlauf auf „Spread“.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FlatField_Tooltip</source>
        <translation>Setzt Emulierte Szene auf „FlatField“.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FocusTarget_Tooltip</source>
        <translation>Setzt Emulierte Szene auf „FocusTarget“.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_TestImage_Tooltip</source>
        <translation>Setzt Emulierte Szene auf „TestImage“.</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Continuous_Tooltip</source>
        <translation>Setzt Automatische Belichtung auf „Continuous“.</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Off_Tooltip</source>
        <translation>Setzt Automatische Belichtung auf „Off“.</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Once_Tooltip</source>
        <translation>Setzt Automatische Belichtung auf „Once“.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_ReadWrite_Tooltip</source>
        <translation>Setzt Öffnungsmodus auf „ReadWrite“.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Read_Tooltip</source>
        <translation>Setzt Öffnungsmodus auf „Read“.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Write_Tooltip</source>
        <translation>Setzt Öffnungsmodus auf „Write“.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Close_Tooltip</source>
        <translation>Setzt Dateioperation auf „Close“.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Delete_Tooltip</source>
        <translation>Setzt Dateioperation auf „Delete“.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Open_Tooltip</source>
        <translation>Setzt Dateioperation auf „Open“.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Read_Tooltip</source>
        <translation>Setzt Dateioperation auf „Read“.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Write_Tooltip</source>
        <translation>Setzt Dateioperation auf „Write“.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Failure_Tooltip</source>
        <translation>Setzt Status der Dateioperation auf „Failure“.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Success_Tooltip</source>
        <translation>Setzt Status der Dateioperation auf „Success“.</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Firmware_Tooltip</source>
        <translation>Setzt Dateiauswahl auf „Firmware“.</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Shadefix_Tooltip</source>
        <translation>Setzt Dateiauswahl auf „Shadefix“.</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_UserData_Tooltip</source>
        <translation>Setzt Dateiauswahl auf „UserData“.</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Continuous_Tooltip</source>
        <translation>Setzt Automatische Verstärkung auf „Continuous“.</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Off_Tooltip</source>
        <translation>Setzt Automatische Verstärkung auf „Off“.</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Once_Tooltip</source>
        <translation>Setzt Automatische Verstärkung auf „Once“.</translation>
    </message>
    <message>
        <source>EnumEntry_GainSelector_All_Tooltip</source>
        <translation>Setzt Verstärkungsauswahl auf „All“.</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Disabled_Tooltip</source>
        <translation>Setzt IEEE-1588-Zustand auf „Disabled“.</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Master_Tooltip</source>
        <translation>Setzt IEEE-1588-Zustand auf „Master“.</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Slave_Tooltip</source>
        <translation>Setzt IEEE-1588-Zustand auf „Slave“.</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossless_Tooltip</source>
        <translation>Setzt Kompressionsmodus auf „Lossless“.</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossy_Tooltip</source>
        <translation>Setzt Kompressionsmodus auf „Lossy“.</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Off_Tooltip</source>
        <translation>Setzt Kompressionsmodus auf „Off“.</translation>
    </message>
    <message>
        <source>EnumEntry_LUTSelector_Luminance_Tooltip</source>
        <translation>Setzt LUT-Auswahl auf „Luminance“.</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Daylight5000K_Tooltip</source>
        <translation>Setzt Lichtquellen-Voreinstellung auf „Daylight5000K“.</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Off_Tooltip</source>
        <translation>Setzt Lichtquellen-Voreinstellung auf „Off“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BGR8_Tooltip</source>
        <translation>Setzt Pixelformat auf „BGR8“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerBG10“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10p_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerBG10p“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12Packed_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerBG12Packed“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerBG12“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12p_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerBG12p“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG16_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerBG16“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG8_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerBG8“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerGB10“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10p_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerGB10p“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12Packed_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerGB12Packed“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerGB12“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12p_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerGB12p“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB16_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerGB16“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB8_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerGB8“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerGR10“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10p_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerGR10p“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12Packed_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerGR12Packed“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerGR12“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12p_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerGR12p“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR16_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerGR16“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR8_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerGR8“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerRG10“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10p_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerRG10p“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12Packed_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerRG12Packed“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerRG12“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12p_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerRG12p“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG16_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerRG16“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG8_Tooltip</source>
        <translation>Setzt Pixelformat auf „BayerRG8“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10Packed_Tooltip</source>
        <translation>Setzt Pixelformat auf „Mono10Packed“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10_Tooltip</source>
        <translation>Setzt Pixelformat auf „Mono10“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10p_Tooltip</source>
        <translation>Setzt Pixelformat auf „Mono10p“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12Packed_Tooltip</source>
        <translation>Setzt Pixelformat auf „Mono12Packed“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12_Tooltip</source>
        <translation>Setzt Pixelformat auf „Mono12“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12p_Tooltip</source>
        <translation>Setzt Pixelformat auf „Mono12p“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono16_Tooltip</source>
        <translation>Setzt Pixelformat auf „Mono16“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono8_Tooltip</source>
        <translation>Setzt Pixelformat auf „Mono8“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_RGB8_Tooltip</source>
        <translation>Setzt Pixelformat auf „RGB8“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YCbCr422_8_Tooltip</source>
        <translation>Setzt Pixelformat auf „YCbCr422_8“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_Tooltip</source>
        <translation>Setzt Pixelformat auf „YUV422_8“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_UYVY_Tooltip</source>
        <translation>Setzt Pixelformat auf „YUV422_8_UYVY“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp10_Tooltip</source>
        <translation>Setzt Pixelgröße auf „Bpp10“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp12_Tooltip</source>
        <translation>Setzt Pixelgröße auf „Bpp12“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp16_Tooltip</source>
        <translation>Setzt Pixelgröße auf „Bpp16“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp24_Tooltip</source>
        <translation>Setzt Pixelgröße auf „Bpp24“.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp8_Tooltip</source>
        <translation>Setzt Pixelgröße auf „Bpp8“.</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Disabled_Tooltip</source>
        <translation>Setzt PTP-Zustand auf „Disabled“.</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Master_Tooltip</source>
        <translation>Setzt PTP-Zustand auf „Master“.</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Slave_Tooltip</source>
        <translation>Setzt PTP-Zustand auf „Slave“.</translation>
    </message>
    <message>
        <source>EnumEntry_ServiceBoardIdSelector_Unknown_Tooltip</source>
        <translation>Setzt Platinenauswahl auf „Unknown“.</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_Off_Tooltip</source>
        <translation>Setzt Korrekturmodus auf „Off“.</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_On_Tooltip</source>
        <translation>Setzt Korrekturmodus auf „On“.</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Off_Tooltip</source>
        <translation>Setzt Testbild auf „Off“.</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage1_Tooltip</source>
        <translation>Setzt Testbild auf „Testimage1“.</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage2_Tooltip</source>
        <translation>Setzt Testbild auf „Testimage2“.</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Off_Tooltip</source>
        <translation>Setzt Testmuster auf „Off“.</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage1_Tooltip</source>
        <translation>Setzt Testmuster auf „Testimage1“.</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage2_Tooltip</source>
        <translation>Setzt Testmuster auf „Testimage2“.</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage3_Tooltip</source>
        <translation>Setzt Testmuster auf „Testimage3“.</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Off_Tooltip</source>
        <translation>Setzt Automatischer Tonwertbereich auf „Off“.</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Once_Tooltip</source>
        <translation>Setzt Automatischer Tonwertbereich auf „Once“.</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_Off_Tooltip</source>
        <translation>Setzt Tonwertbereich auf „Off“.</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_On_Tooltip</source>
        <translation>Setzt Tonwertbereich auf „On“.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_Off_Tooltip</source>
        <translation>Setzt Triggermodus auf „Off“.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_On_Tooltip</source>
        <translation>Setzt Triggermodus auf „On“.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSelector_FrameBurstStart_Tooltip</source>
        <translation>Setzt Triggerauswahl auf „FrameBurstStart“.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSelector_FrameStart_Tooltip</source>
        <translation>Setzt Triggerauswahl auf „FrameStart“.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Action1_Tooltip</source>
        <translation>Setzt Triggerquelle auf „Action1“.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Line1_Tooltip</source>
        <translation>Setzt Triggerquelle auf „Line1“.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Software_Tooltip</source>
        <translation>Setzt Triggerquelle auf „Software“.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_Default_Tooltip</source>
        <translation>Setzt Standard-Benutzersatz auf „Default“.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet1_Tooltip</source>
        <translation>Setzt Standard-Benutzersatz auf „User Set 1“.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet2_Tooltip</source>
        <translation>Setzt Standard-Benutzersatz auf „User Set 2“.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet3_Tooltip</source>
        <translation>Setzt Standard-Benutzersatz auf „User Set 3“.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_Default_Tooltip</source>
        <translation>Setzt Benutzersatz-Auswahl auf „Default“.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet1_Tooltip</source>
        <translation>Setzt Benutzersatz-Auswahl auf „User Set 1“.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet2_Tooltip</source>
        <translation>Setzt Benutzersatz-Auswahl auf „User Set 2“.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet3_Tooltip</source>
        <translation>Setzt Benutzersatz-Auswahl auf „User Set 3“.</translation>
    </message>
    <message>
        <source>EnumEntry_VdkColorSpace_Off_Tooltip</source>
        <translation>Setzt Farbraum auf „Off“.</translation>
    </message>
    <message>
        <source>EnumEntry_VdkColorSpace_sRgb_Tooltip</source>
        <translation>Setzt Farbraum auf „sRgb“.</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_Linear_Tooltip</source>
        <translation>Setzt Kontrastmodus auf „Linear“.</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_SCurve_Tooltip</source>
        <translation>Setzt Kontrastmodus auf „SCurve“.</translation>
    </message>
    <message>
        <source>ExposureAuto_Description</source>
        <translation>Auswahl aus Werten; welche, hängt von der Kamera ab.</translation>
    </message>
    <message>
        <source>ExposureAuto_DisplayName</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>ExposureAuto_Tooltip</source>
        <translation>Passt die Belichtungszeit an die Zielhelligkeit an: einmal oder fortlaufend.</translation>
    </message>
    <message>
        <source>ExposureTime_Description</source>
        <translation>Gleitkommazahl (in µs).</translation>
    </message>
    <message>
        <source>ExposureTime_DisplayName</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>ExposureTime_Tooltip</source>
        <translation>Dauer, während der die Pixel Licht sammeln; längere Zeiten machen das Bild heller.</translation>
    </message>
    <message>
        <source>FileAccessBuffer_Description</source>
        <translation>Block roher Bytes, der als Ganzes gelesen oder geschrieben wird.</translation>
    </message>
    <message>
        <source>FileAccessBuffer_DisplayName</source>
        <translation>Dateipuffer</translation>
    </message>
    <message>
        <source>FileAccessBuffer_Tooltip</source>
        <translation>Zwischenspeicher, über den die Daten jedes Lese- und Schreibvorgangs laufen.</translation>
    </message>
    <message>
        <source>FileAccessControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>FileAccessControl_DisplayName</source>
        <translation>Dateizugriff</translation>
    </message>
    <message>
        <source>FileAccessControl_Tooltip</source>
        <translation>Lesen und Schreiben der Dateien, die die Kamera speichert.</translation>
    </message>
    <message>
        <source>FileAccessLength_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in B), in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>FileAccessLength_DisplayName</source>
        <translation>Zugriffslänge</translation>
    </message>
    <message>
        <source>FileAccessLength_Tooltip</source>
        <translation>Anzahl der Bytes des nächsten Lese- oder Schreibvorgangs.</translation>
    </message>
    <message>
        <source>FileAccessOffset_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in B), in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>FileAccessOffset_DisplayName</source>
        <translation>Zugriffsversatz</translation>
    </message>
    <message>
        <source>FileAccessOffset_Tooltip</source>
        <translation>Position in der Datei, an der der nächste Lese- oder Schreibvorgang beginnt.</translation>
    </message>
    <message>
        <source>FileOpenMode_Description</source>
        <translation>Auswahl aus: Read, Write, ReadWrite.</translation>
    </message>
    <message>
        <source>FileOpenMode_DisplayName</source>
        <translation>Öffnungsmodus</translation>
    </message>
    <message>
        <source>FileOpenMode_Tooltip</source>
        <translation>Ob die Datei zum Lesen oder zum Schreiben geöffnet wird.</translation>
    </message>
    <message>
        <source>FileOperationExecute_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>FileOperationExecute_DisplayName</source>
        <translation>Dateioperation ausführen</translation>
    </message>
    <message>
        <source>FileOperationExecute_Tooltip</source>
        <translation>Führt die gewählte Dateioperation auf der gewählten Datei aus.</translation>
    </message>
    <message>
        <source>FileOperationResult_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>FileOperationResult_DisplayName</source>
        <translation>Ergebnis der Dateioperation</translation>
    </message>
    <message>
        <source>FileOperationResult_Tooltip</source>
        <translation>Anzahl der Bytes, die die letzte Operation gelesen oder geschrieben hat.</translation>
    </message>
    <message>
        <source>FileOperationSelector_Description</source>
        <translation>Auswahl aus: Open, Close, Read, Write, Delete.</translation>
    </message>
    <message>
        <source>FileOperationSelector_DisplayName</source>
        <translation>Dateioperation</translation>
    </message>
    <message>
        <source>FileOperationSelector_Tooltip</source>
        <translation>Operation, die FileOperationExecute ausführt: Öffnen, Lesen, Schreiben, Schließen oder Löschen.</translation>
    </message>
    <message>
        <source>FileOperationStatus_Description</source>
        <translation>Auswahl aus: Success, Failure. Nur lesbar.</translation>
    </message>
    <message>
        <source>FileOperationStatus_DisplayName</source>
        <translation>Status der Dateioperation</translation>
    </message>
    <message>
        <source>FileOperationStatus_Tooltip</source>
        <translation>Ergebnis der letzten Dateioperation: Erfolg oder Fehler.</translation>
    </message>
    <message>
        <source>FileSelector_Description</source>
        <translation>Auswahl aus: UserData, Shadefix, Firmware.</translation>
    </message>
    <message>
        <source>FileSelector_DisplayName</source>
        <translation>Dateiauswahl</translation>
    </message>
    <message>
        <source>FileSelector_Tooltip</source>
        <translation>Datei der Kamera, auf die die Dateioperationen wirken.</translation>
    </message>
    <message>
        <source>FileSize_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>FileSize_DisplayName</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>FileSize_Tooltip</source>
        <translation>Größe der gewählten Datei in Bytes.</translation>
    </message>
    <message>
        <source>GainAuto_Description</source>
        <translation>Auswahl aus Werten; welche, hängt von der Kamera ab.</translation>
    </message>
    <message>
        <source>GainAuto_DisplayName</source>
        <translation>Automatische Verstärkung</translation>
    </message>
    <message>
        <source>GainAuto_Tooltip</source>
        <translation>Erhöht die Verstärkung, wenn die Belichtung allein die Zielhelligkeit nicht erreicht.</translation>
    </message>
    <message>
        <source>GainSelector_Description</source>
        <translation>Auswahl aus: All.</translation>
    </message>
    <message>
        <source>GainSelector_DisplayName</source>
        <translation>Verstärkungsauswahl</translation>
    </message>
    <message>
        <source>GainSelector_Tooltip</source>
        <translation>Wählt die Verstärkung, die Gain einstellt.</translation>
    </message>
    <message>
        <source>Gain_Description</source>
        <translation>Gleitkommazahl (in dB).</translation>
    </message>
    <message>
        <source>Gain_DisplayName</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Gain_Tooltip</source>
        <translation>Verstärkt das Bildsignal; höhere Werte machen das Bild heller und verrauschter.</translation>
    </message>
    <message>
        <source>Gamma_Description</source>
        <translation>Gleitkommazahl.</translation>
    </message>
    <message>
        <source>Gamma_DisplayName</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>Biegt die Helligkeitskurve: Werte unter 1 hellen mittlere Töne auf, über 1 dunkeln sie ab.</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in ms), in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_DisplayName</source>
        <translation>Heartbeat-Zeitlimit</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_Tooltip</source>
        <translation>Zeit ohne Nachricht, nach der die Kamera die Steuerung wieder freigibt.</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_DisplayName</source>
        <translation>IEEE-1588-Daten festhalten</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_Tooltip</source>
        <translation>Ältere Bezeichnung: hält Zustand und Abweichung der PTP-Uhr fest.</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_Description</source>
        <translation>Auswahl aus: Disabled, Master, Slave. Nur lesbar.</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_DisplayName</source>
        <translation>IEEE-1588-Zustand</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_Tooltip</source>
        <translation>Ältere Bezeichnung des festgehaltenen PTP-Zustands.</translation>
    </message>
    <message>
        <source>GevIEEE1588_Description</source>
        <translation>Schalter: angehakt ist ein, nicht angehakt ist aus.</translation>
    </message>
    <message>
        <source>GevIEEE1588_DisplayName</source>
        <translation>IEEE 1588</translation>
    </message>
    <message>
        <source>GevIEEE1588_Tooltip</source>
        <translation>Ältere Bezeichnung des PTP-Schalters: gleicht die Kamerauhr per PTP ab.</translation>
    </message>
    <message>
        <source>GevSCFTD_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in ticks), in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>GevSCFTD_DisplayName</source>
        <translation>Bildübertragungsverzögerung</translation>
    </message>
    <message>
        <source>GevSCFTD_Tooltip</source>
        <translation>Wartezeit zwischen Aufnahme und Senden eines Bildes; sie staffelt mehrere Kameras.</translation>
    </message>
    <message>
        <source>GevSCPD_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in ticks), in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>GevSCPD_DisplayName</source>
        <translation>Paketabstand</translation>
    </message>
    <message>
        <source>GevSCPD_Tooltip</source>
        <translation>Pause zwischen zwei Bildstrompaketen; sie verteilt die Bandbreite auf mehrere Kameras.</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in B), in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_DisplayName</source>
        <translation>Paketgröße</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_Tooltip</source>
        <translation>Bytes eines Bildstrompakets samt IP- und UDP-Kopf; größere Pakete sparen Rechenzeit.</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_DisplayName</source>
        <translation>Zeitstempel festhalten (GigE)</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_Tooltip</source>
        <translation>Ältere Bezeichnung: hält den Stand der Kamerauhr fest.</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in Hz), in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_DisplayName</source>
        <translation>Zeitstempel-Taktfrequenz</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_Tooltip</source>
        <translation>Takte der Kamerauhr pro Sekunde.</translation>
    </message>
    <message>
        <source>GevTimestampValue_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in ticks), in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>GevTimestampValue_DisplayName</source>
        <translation>Zeitstempelwert (GigE)</translation>
    </message>
    <message>
        <source>GevTimestampValue_Tooltip</source>
        <translation>Ältere Bezeichnung des festgehaltenen Uhrstands.</translation>
    </message>
    <message>
        <source>HeightMax_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>HeightMax_DisplayName</source>
        <translation>Maximale Höhe</translation>
    </message>
    <message>
        <source>HeightMax_Tooltip</source>
        <translation>Größte Bildhöhe, die der aktuelle Versatz zulässt.</translation>
    </message>
    <message>
        <source>Height_Description</source>
        <translation>Ganzzahl.</translation>
    </message>
    <message>
        <source>Height_DisplayName</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Height_Tooltip</source>
        <translation>Höhe des gelieferten Bildes; zusammen mit OffsetY wählt sie die ausgelesenen Zeilen.</translation>
    </message>
    <message>
        <source>ImageCompressionControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>ImageCompressionControl_DisplayName</source>
        <translation>Bildkompression</translation>
    </message>
    <message>
        <source>ImageCompressionControl_Tooltip</source>
        <translation>Kompression der Bilder auf dem Weg von der Kamera.</translation>
    </message>
    <message>
        <source>ImageCompressionMode_Description</source>
        <translation>Auswahl aus: Off, Lossless, Lossy.</translation>
    </message>
    <message>
        <source>ImageCompressionMode_DisplayName</source>
        <translation>Kompressionsmodus</translation>
    </message>
    <message>
        <source>ImageCompressionMode_Tooltip</source>
        <translation>Art der Kompression; der Betrachter entpackt die Bilder vor der Anzeige.</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_Description</source>
        <translation>Gleitkommazahl von {min} bis {max} (in %).</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_DisplayName</source>
        <translation>Kompressionsverhältnis</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_Tooltip</source>
        <translation>Größte komprimierte Größe in Prozent des Bildes; größere Bilder gehen unkomprimiert.</translation>
    </message>
    <message>
        <source>ImageFormatControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>ImageFormatControl_DisplayName</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>ImageFormatControl_Tooltip</source>
        <translation>Größe, Lage und Pixelformat des Bildes.</translation>
    </message>
    <message>
        <source>ImageProcessingControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>ImageProcessingControl_DisplayName</source>
        <translation>Bildverarbeitung</translation>
    </message>
    <message>
        <source>ImageProcessingControl_Tooltip</source>
        <translation>Einstellungen des Bildprozessors im Kameramodul.</translation>
    </message>
    <message>
        <source>LUTEnable_Description</source>
        <translation>Schalter: angehakt ist ein, nicht angehakt ist aus.</translation>
    </message>
    <message>
        <source>LUTEnable_DisplayName</source>
        <translation>LUT aktiv</translation>
    </message>
    <message>
        <source>LUTEnable_Tooltip</source>
        <translation>Wendet die Helligkeits-Nachschlagetabelle an (Emulation: eine Kontrastkurve).</translation>
    </message>
    <message>
        <source>LUTSelector_Description</source>
        <translation>Auswahl aus: Luminance.</translation>
    </message>
    <message>
        <source>LUTSelector_DisplayName</source>
        <translation>LUT-Auswahl</translation>
    </message>
    <message>
        <source>LUTSelector_Tooltip</source>
        <translation>Wählt die Nachschlagetabelle, die die LUT-Einstellungen betreffen.</translation>
    </message>
    <message>
        <source>LightSourcePreset_Description</source>
        <translation>Auswahl aus: Off, Daylight5000K.</translation>
    </message>
    <message>
        <source>LightSourcePreset_DisplayName</source>
        <translation>Lichtquellen-Voreinstellung</translation>
    </message>
    <message>
        <source>LightSourcePreset_Tooltip</source>
        <translation>Farbkorrektur für eine bekannte Lichtquelle, etwa Tageslicht mit 5000 K.</translation>
    </message>
    <message>
        <source>OffsetX_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>OffsetX_DisplayName</source>
        <translation>Versatz X</translation>
    </message>
    <message>
        <source>OffsetX_Tooltip</source>
        <translation>Erste ausgelesene Spalte des Sensors, von links gezählt.</translation>
    </message>
    <message>
        <source>OffsetY_Description</source>
        <translation>Ganzzahl.</translation>
    </message>
    <message>
        <source>OffsetY_DisplayName</source>
        <translation>Versatz Y</translation>
    </message>
    <message>
        <source>OffsetY_Tooltip</source>
        <translation>Erste ausgelesene Zeile des Sensors, von oben gezählt.</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_DisplayName</source>
        <translation>Optik-Emulation</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_Tooltip</source>
        <translation>Emulation: Szene, Randabfall und Fokus der emulierten Optik.</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>Ganzzahl. Nur lesbar.</translation>
    </message>
    <message>
        <source>PayloadSize_DisplayName</source>
        <translation>Nutzdatengröße</translation>
    </message>
    <message>
        <source>PayloadSize_Tooltip</source>
        <translation>Bytes eines Puffers für ein Bild mit den aktuellen Einstellungen.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_DisplayName</source>
        <translation>Größter Pixelwert</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_Tooltip</source>
        <translation>Größter Wert, den ein Pixel im gewählten Format annehmen kann.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_DisplayName</source>
        <translation>Kleinster Pixelwert</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_Tooltip</source>
        <translation>Kleinster Wert, den ein Pixel im gewählten Format annehmen kann.</translation>
    </message>
    <message>
        <source>PixelFormat_Description</source>
        <translation>Auswahl aus Werten; welche, hängt von der Kamera ab.</translation>
    </message>
    <message>
        <source>PixelFormat_DisplayName</source>
        <translation>Pixelformat</translation>
    </message>
    <message>
        <source>PixelFormat_Tooltip</source>
        <translation>Aufbau jedes Pixels im gelieferten Bild: Farbe, Bayer-Muster und Bittiefe.</translation>
    </message>
    <message>
        <source>PixelSize_Description</source>
        <translation>Auswahl aus: Bpp8, Bpp10, Bpp12, Bpp16, Bpp24. Nur lesbar.</translation>
    </message>
    <message>
        <source>PixelSize_DisplayName</source>
        <translation>Pixelgröße</translation>
    </message>
    <message>
        <source>PixelSize_Tooltip</source>
        <translation>Bits pro Pixel im gewählten Pixelformat.</translation>
    </message>
    <message>
        <source>PtpControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>PtpControl_DisplayName</source>
        <translation>PTP-Steuerung</translation>
    </message>
    <message>
        <source>PtpControl_Tooltip</source>
        <translation>Abgleich der Kamerauhr mit einer Hauptuhr im Netz.</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_DisplayName</source>
        <translation>PTP-Daten festhalten</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_Tooltip</source>
        <translation>Hält Zustand und Abweichung der PTP-Uhr fest, damit sie gelesen werden können.</translation>
    </message>
    <message>
        <source>PtpEnable_Description</source>
        <translation>Schalter: angehakt ist ein, nicht angehakt ist aus.</translation>
    </message>
    <message>
        <source>PtpEnable_DisplayName</source>
        <translation>PTP aktiv</translation>
    </message>
    <message>
        <source>PtpEnable_Tooltip</source>
        <translation>Gleicht die Kamerauhr per PTP ab (emuliert); nötig für geplante Aktionsbefehle.</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in ns), in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_DisplayName</source>
        <translation>PTP-Abweichung</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_Tooltip</source>
        <translation>Festgehaltene Abweichung der Kamerauhr von der Hauptuhr.</translation>
    </message>
    <message>
        <source>PtpStatus_Description</source>
        <translation>Auswahl aus: Disabled, Master, Slave. Nur lesbar.</translation>
    </message>
    <message>
        <source>PtpStatus_DisplayName</source>
        <translation>PTP-Zustand</translation>
    </message>
    <message>
        <source>PtpStatus_Tooltip</source>
        <translation>Festgehaltener Zustand der PTP-Uhr, etwa Master oder Slave.</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Description</source>
        <translation>Gleitkommazahl von {min} bis {max}. Nur lesbar.</translation>
    </message>
    <message>
        <source>ResultingFrameRate_DisplayName</source>
        <translation>Resultierende Bildrate</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Tooltip</source>
        <translation>Bildrate, die sich aus Belichtung, Bildgröße und Begrenzung ergibt.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Alle Kategorien der Kamera.</translation>
    </message>
    <message>
        <source>SensorHeight_Description</source>
        <translation>Ganzzahl. Nur lesbar.</translation>
    </message>
    <message>
        <source>SensorHeight_DisplayName</source>
        <translation>Sensorhöhe</translation>
    </message>
    <message>
        <source>SensorHeight_Tooltip</source>
        <translation>Anzahl der Pixelzeilen des ganzen Sensors.</translation>
    </message>
    <message>
        <source>SensorWidth_Description</source>
        <translation>Ganzzahl. Nur lesbar.</translation>
    </message>
    <message>
        <source>SensorWidth_DisplayName</source>
        <translation>Sensorbreite</translation>
    </message>
    <message>
        <source>SensorWidth_Tooltip</source>
        <translation>Anzahl der Pixelspalten des ganzen Sensors.</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_Description</source>
        <translation>Auswahl aus: Unknown. Nur lesbar.</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_DisplayName</source>
        <translation>Platinenauswahl</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_Tooltip</source>
        <translation>Wählt die Platine des Kameramoduls, deren Kennung gelesen wird.</translation>
    </message>
    <message>
        <source>ShadefixControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>ShadefixControl_DisplayName</source>
        <translation>Vignettierungskorrektur</translation>
    </message>
    <message>
        <source>ShadefixControl_Tooltip</source>
        <translation>Korrektur des Helligkeitsabfalls zu den Bildecken.</translation>
    </message>
    <message>
        <source>ShadefixLoad_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>ShadefixLoad_DisplayName</source>
        <translation>Korrektur laden</translation>
    </message>
    <message>
        <source>ShadefixLoad_Tooltip</source>
        <translation>Lädt die Korrekturtabelle aus der Kameradatei „Shadefix“.</translation>
    </message>
    <message>
        <source>ShadefixMode_Description</source>
        <translation>Auswahl aus: Off, On.</translation>
    </message>
    <message>
        <source>ShadefixMode_DisplayName</source>
        <translation>Korrekturmodus</translation>
    </message>
    <message>
        <source>ShadefixMode_Tooltip</source>
        <translation>Ein wendet die geladene Korrekturtabelle auf jedes Bild an.</translation>
    </message>
    <message>
        <source>TLParamsLocked_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>TLParamsLocked_DisplayName</source>
        <translation>Transportparameter gesperrt</translation>
    </message>
    <message>
        <source>TLParamsLocked_Tooltip</source>
        <translation>Sperrt während der Aufnahme die Einstellungen, von denen die Übertragung abhängt.</translation>
    </message>
    <message>
        <source>Temp_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>Temp_DisplayName</source>
        <translation>Temporär</translation>
    </message>
    <message>
        <source>Temp_Tooltip</source>
        <translation>Hilfsgrößen des Kameramoduls für den internen Gebrauch.</translation>
    </message>
    <message>
        <source>TestImageSelector_Description</source>
        <translation>Auswahl aus: Off, Testimage1, Testimage2.</translation>
    </message>
    <message>
        <source>TestImageSelector_DisplayName</source>
        <translation>Testbild</translation>
    </message>
    <message>
        <source>TestImageSelector_Tooltip</source>
        <translation>Wählt ein Testbild, das die Kamera statt des Sensorbildes liefert.</translation>
    </message>
    <message>
        <source>TestPattern_Description</source>
        <translation>Auswahl aus: Off, Testimage1, Testimage2, Testimage3.</translation>
    </message>
    <message>
        <source>TestPattern_DisplayName</source>
        <translation>Testmuster</translation>
    </message>
    <message>
        <source>TestPattern_Tooltip</source>
        <translation>Muster, das der Bildprozessor statt des Sensorbildes erzeugt.</translation>
    </message>
    <message>
        <source>TimestampControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>TimestampControl_DisplayName</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>TimestampControl_Tooltip</source>
        <translation>Lesen der Kamerauhr.</translation>
    </message>
    <message>
        <source>TimestampLatchValue_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in ticks), in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>TimestampLatchValue_DisplayName</source>
        <translation>Festgehaltener Zeitstempel</translation>
    </message>
    <message>
        <source>TimestampLatchValue_Tooltip</source>
        <translation>Stand der Kamerauhr beim letzten Festhalten, in Takten.</translation>
    </message>
    <message>
        <source>TimestampLatch_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>TimestampLatch_DisplayName</source>
        <translation>Zeitstempel festhalten</translation>
    </message>
    <message>
        <source>TimestampLatch_Tooltip</source>
        <translation>Hält den aktuellen Stand der Kamerauhr fest.</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Description</source>
        <translation>Auswahl aus: Off, Once.</translation>
    </message>
    <message>
        <source>TonalRangeAuto_DisplayName</source>
        <translation>Automatischer Tonwertbereich</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Tooltip</source>
        <translation>Passt den Tonwertbereich einmal an das aktuelle Bild an.</translation>
    </message>
    <message>
        <source>TonalRangeEnable_Description</source>
        <translation>Auswahl aus: Off, On.</translation>
    </message>
    <message>
        <source>TonalRangeEnable_DisplayName</source>
        <translation>Tonwertbereich</translation>
    </message>
    <message>
        <source>TonalRangeEnable_Tooltip</source>
        <translation>Schaltet die Anpassung des Tonwertbereichs ein oder aus.</translation>
    </message>
    <message>
        <source>TransportLayerControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>TransportLayerControl_DisplayName</source>
        <translation>Transportschicht</translation>
    </message>
    <message>
        <source>TransportLayerControl_Tooltip</source>
        <translation>Einstellungen der Übertragung zwischen Kamera und Rechner.</translation>
    </message>
    <message>
        <source>TriggerMode_Description</source>
        <translation>Auswahl aus: Off, On.</translation>
    </message>
    <message>
        <source>TriggerMode_DisplayName</source>
        <translation>Triggermodus</translation>
    </message>
    <message>
        <source>TriggerMode_Tooltip</source>
        <translation>Ist er eingeschaltet, beginnt jedes Bild erst mit einem Trigger.</translation>
    </message>
    <message>
        <source>TriggerSelector_Description</source>
        <translation>Auswahl aus Werten; welche, hängt von der Kamera ab.</translation>
    </message>
    <message>
        <source>TriggerSelector_DisplayName</source>
        <translation>Triggerauswahl</translation>
    </message>
    <message>
        <source>TriggerSelector_Tooltip</source>
        <translation>Wählt den Trigger, den die anderen Triggereinstellungen betreffen.</translation>
    </message>
    <message>
        <source>TriggerSoftware_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>TriggerSoftware_DisplayName</source>
        <translation>Software-Trigger</translation>
    </message>
    <message>
        <source>TriggerSoftware_Tooltip</source>
        <translation>Löst den gewählten Trigger einmal per Software aus.</translation>
    </message>
    <message>
        <source>TriggerSource_Description</source>
        <translation>Auswahl aus Werten; welche, hängt von der Kamera ab.</translation>
    </message>
    <message>
        <source>TriggerSource_DisplayName</source>
        <translation>Triggerquelle</translation>
    </message>
    <message>
        <source>TriggerSource_Tooltip</source>
        <translation>Signal, das den gewählten Trigger auslöst.</translation>
    </message>
    <message>
        <source>UsbDeviceControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>UsbDeviceControl_DisplayName</source>
        <translation>USB-Gerätesteuerung</translation>
    </message>
    <message>
        <source>UsbDeviceControl_Tooltip</source>
        <translation>Verbindung der USB-Kamera zum Rechner.</translation>
    </message>
    <message>
        <source>UserSetDefault_Description</source>
        <translation>Auswahl aus: Default, User Set 1, User Set 2, User Set 3.</translation>
    </message>
    <message>
        <source>UserSetDefault_DisplayName</source>
        <translation>Standard-Benutzersatz</translation>
    </message>
    <message>
        <source>UserSetDefault_Tooltip</source>
        <translation>Satz, den die Kamera beim Einschalten lädt.</translation>
    </message>
    <message>
        <source>UserSetLoad_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>UserSetLoad_DisplayName</source>
        <translation>Benutzersatz laden</translation>
    </message>
    <message>
        <source>UserSetLoad_Tooltip</source>
        <translation>Lädt die Einstellungen des gewählten Satzes in die Kamera.</translation>
    </message>
    <message>
        <source>UserSetSave_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>UserSetSave_DisplayName</source>
        <translation>Benutzersatz speichern</translation>
    </message>
    <message>
        <source>UserSetSave_Tooltip</source>
        <translation>Speichert die aktuellen Einstellungen im gewählten Satz.</translation>
    </message>
    <message>
        <source>UserSetSelector_Description</source>
        <translation>Auswahl aus: Default, User Set 1, User Set 2, User Set 3.</translation>
    </message>
    <message>
        <source>UserSetSelector_DisplayName</source>
        <translation>Benutzersatz-Auswahl</translation>
    </message>
    <message>
        <source>UserSetSelector_Tooltip</source>
        <translation>Wählt den Einstellungssatz, den Laden und Speichern betreffen.</translation>
    </message>
    <message>
        <source>VdkBrightness_Description</source>
        <translation>Gleitkommazahl von {min} bis {max}.</translation>
    </message>
    <message>
        <source>VdkBrightness_DisplayName</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>VdkBrightness_Tooltip</source>
        <translation>Hebt oder senkt die Helligkeit des Bildes im Bildprozessor.</translation>
    </message>
    <message>
        <source>VdkCenterX_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>VdkCenterX_DisplayName</source>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <source>VdkCenterX_Tooltip</source>
        <translation>Setzt den horizontalen Versatz so, dass das Bild mittig auf dem Sensor liegt.</translation>
    </message>
    <message>
        <source>VdkCenterY_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>VdkCenterY_DisplayName</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>VdkCenterY_Tooltip</source>
        <translation>Setzt den vertikalen Versatz so, dass das Bild mittig auf dem Sensor liegt.</translation>
    </message>
    <message>
        <source>VdkColorSpace_Description</source>
        <translation>Auswahl aus: Off, sRgb.</translation>
    </message>
    <message>
        <source>VdkColorSpace_DisplayName</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>VdkColorSpace_Tooltip</source>
        <translation>Farbraum, in den der Bildprozessor die Farben umrechnet.</translation>
    </message>
    <message>
        <source>VdkContrastMode_Description</source>
        <translation>Auswahl aus Werten; welche, hängt von der Kamera ab.</translation>
    </message>
    <message>
        <source>VdkContrastMode_DisplayName</source>
        <translation>Kontrastmodus</translation>
    </message>
    <message>
        <source>VdkContrastMode_Tooltip</source>
        <translation>Form der Kontrastkurve: linear oder S-förmig.</translation>
    </message>
    <message>
        <source>VdkContrast_Description</source>
        <translation>Gleitkommazahl von {min} bis {max}.</translation>
    </message>
    <message>
        <source>VdkContrast_DisplayName</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>VdkContrast_Tooltip</source>
        <translation>Verstärkt oder mindert den Kontrast des Bildes im Bildprozessor.</translation>
    </message>
    <message>
        <source>VdkScalingEnable_Description</source>
        <translation>Schalter: angehakt ist ein, nicht angehakt ist aus.</translation>
    </message>
    <message>
        <source>VdkScalingEnable_DisplayName</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>VdkScalingEnable_Tooltip</source>
        <translation>Verkleinert das ganze Sensorbild auf die Bildgröße, statt einen Ausschnitt zu nehmen.</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_Description</source>
        <translation>Gleitkommazahl von {min} bis {max}.</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_DisplayName</source>
        <translation>Schärfeanhebung</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_Tooltip</source>
        <translation>Wie stark der Bildprozessor Kanten nachschärft.</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_DisplayName</source>
        <translation>Abgleichfaktor (roh)</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_Tooltip</source>
        <translation>Faktor des gewählten Farbkanals in Einheiten von 1/4096, wie der Bildprozessor ihn speichert.</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_DisplayName</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_Tooltip</source>
        <translation>Einstellungen, mit denen Weiß farbneutral erscheint.</translation>
    </message>
    <message>
        <source>WidthMax_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>WidthMax_DisplayName</source>
        <translation>Maximale Breite</translation>
    </message>
    <message>
        <source>WidthMax_Tooltip</source>
        <translation>Größte Bildbreite, die der aktuelle Versatz zulässt.</translation>
    </message>
    <message>
        <source>Width_Description</source>
        <translation>Ganzzahl.</translation>
    </message>
    <message>
        <source>Width_DisplayName</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Width_Tooltip</source>
        <translation>Breite des gelieferten Bildes; zusammen mit OffsetX wählt sie die ausgelesenen Spalten.</translation>
    </message>
    <message>
        <source>ZeltoCppEnumType</source>
        <translation>C++-Aufzählungstyp</translation>
    </message>
    <message>
        <source>ZeltoCppEnumValue</source>
        <translation>C++-Aufzählungswert</translation>
    </message>
    <message>
        <source>ZeltoCppSampleCode</source>
        <translation>C++-Beispielcode</translation>
    </message>
    <message>
        <source>ZeltoGetHelp</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>ZeltoInterfaceType</source>
        <translation>Schnittstellentyp</translation>
    </message>
    <message>
        <source>ZeltoNodeName</source>
        <translation>Knotenname</translation>
    </message>
    <message>
        <source>ZeltoPossibleValues</source>
        <translation>Mögliche Werte</translation>
    </message>
    <message>
        <source>ZeltoSymbolicName</source>
        <translation>Symbolischer Name</translation>
    </message>
</context>
<context>
    <name>HostTransportLayer</name>
    <message>
        <source>CommandDuplicationEnable_Description</source>
        <translation>Schalter: angehakt ist ein, nicht angehakt ist aus.</translation>
    </message>
    <message>
        <source>CommandDuplicationEnable_DisplayName</source>
        <translation>Befehle doppelt senden</translation>
    </message>
    <message>
        <source>CommandDuplicationEnable_Tooltip</source>
        <translation>Sendet jede Schreibanfrage zweimal, für verlustreiche Verbindungen.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Description</source>
        <translation>Auswahl aus: Unknown, ReadWrite, ReadOnly, NoAccess, Busy, OpenReadWrite, OpenReadOnly. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_DisplayName</source>
        <translation>Zugriffsstatus</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Tooltip</source>
        <translation>Ob das Gerät frei, von dieser oder einer anderen Anwendung geöffnet ist.</translation>
    </message>
    <message>
        <source>DeviceControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>DeviceControl_DisplayName</source>
        <translation>Gerätesteuerung</translation>
    </message>
    <message>
        <source>DeviceControl_Tooltip</source>
        <translation>Angaben zur Kamera und ihr Zurücksetzen.</translation>
    </message>
    <message>
        <source>DeviceDisplayName_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceDisplayName_DisplayName</source>
        <translation>Anzeigename des Geräts</translation>
    </message>
    <message>
        <source>DeviceDisplayName_Tooltip</source>
        <translation>Name, unter dem das Gerät angezeigt wird.</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_Description</source>
        <translation>Auswahl aus: Legacy, Standard.</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_DisplayName</source>
        <translation>Byte-Reihenfolge-Behandlung</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_Tooltip</source>
        <translation>Wie der Producer die Byte-Reihenfolge der Register behandelt.</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceID_DisplayName</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>DeviceID_Tooltip</source>
        <translation>Kennung, unter der die Transportschicht das Gerät führt.</translation>
    </message>
    <message>
        <source>DeviceInformation_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>DeviceInformation_DisplayName</source>
        <translation>Geräteinformation</translation>
    </message>
    <message>
        <source>DeviceInformation_Tooltip</source>
        <translation>Angaben, unter denen die Transportschicht das Gerät kennt.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_DisplayName</source>
        <translation>Herstellerangaben</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Tooltip</source>
        <translation>Zusätzliche Angaben des Herstellers zum Gerät.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Modellname</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Modell der Kamera; die Dokumentationslinks richten sich danach.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Seriennummer, die diese Kamera von allen anderen unterscheidet.</translation>
    </message>
    <message>
        <source>DeviceTLType_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceTLType_DisplayName</source>
        <translation>Transportschichttyp</translation>
    </message>
    <message>
        <source>DeviceTLType_Tooltip</source>
        <translation>Art der Verbindung, über die das Gerät erreicht wird, etwa GigE Vision oder USB3 Vision.</translation>
    </message>
    <message>
        <source>DeviceType_Description</source>
        <translation>Auswahl aus: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceType_DisplayName</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>DeviceType_Tooltip</source>
        <translation>Art der Verbindung, über die der Producer das Gerät erreicht.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Herstellername</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Name des Herstellers, wie die Kamera ihn meldet.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Busy_Tooltip</source>
        <translation>Setzt Zugriffsstatus auf „Busy“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_NoAccess_Tooltip</source>
        <translation>Setzt Zugriffsstatus auf „NoAccess“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadOnly_Tooltip</source>
        <translation>Setzt Zugriffsstatus auf „OpenReadOnly“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadWrite_Tooltip</source>
        <translation>Setzt Zugriffsstatus auf „OpenReadWrite“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadOnly_Tooltip</source>
        <translation>Setzt Zugriffsstatus auf „ReadOnly“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadWrite_Tooltip</source>
        <translation>Setzt Zugriffsstatus auf „ReadWrite“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Unknown_Tooltip</source>
        <translation>Setzt Zugriffsstatus auf „Unknown“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceEndianessMechanism_Legacy_Tooltip</source>
        <translation>Setzt Byte-Reihenfolge-Behandlung auf „Legacy“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceEndianessMechanism_Standard_Tooltip</source>
        <translation>Setzt Byte-Reihenfolge-Behandlung auf „Standard“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CameraLinkHS_Tooltip</source>
        <translation>Setzt Gerätetyp auf „CameraLinkHS“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CameraLink_Tooltip</source>
        <translation>Setzt Gerätetyp auf „CameraLink“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CoaXPress_Tooltip</source>
        <translation>Setzt Gerätetyp auf „CoaXPress“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_Custom_Tooltip</source>
        <translation>Setzt Gerätetyp auf „Custom“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_GigEVision_Tooltip</source>
        <translation>Setzt Gerätetyp auf „GigEVision“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_USB3Vision_Tooltip</source>
        <translation>Setzt Gerätetyp auf „USB3Vision“.</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_Off_Tooltip</source>
        <translation>Setzt Ereignismeldung auf „Off“.</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_On_Tooltip</source>
        <translation>Setzt Ereignismeldung auf „On“.</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_Once_Tooltip</source>
        <translation>Setzt Ereignismeldung auf „Once“.</translation>
    </message>
    <message>
        <source>EnumEntry_EventSelector_DeviceLost_Tooltip</source>
        <translation>Setzt Ereignisauswahl auf „DeviceLost“.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CameraLinkHS_Tooltip</source>
        <translation>Setzt Producer-Typ auf „CameraLinkHS“.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CameraLink_Tooltip</source>
        <translation>Setzt Producer-Typ auf „CameraLink“.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CoaXPress_Tooltip</source>
        <translation>Setzt Producer-Typ auf „CoaXPress“.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_Custom_Tooltip</source>
        <translation>Setzt Producer-Typ auf „Custom“.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_GigEVision_Tooltip</source>
        <translation>Setzt Producer-Typ auf „GigEVision“.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_Mixed_Tooltip</source>
        <translation>Setzt Producer-Typ auf „Mixed“.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_USB3Vision_Tooltip</source>
        <translation>Setzt Producer-Typ auf „USB3Vision“.</translation>
    </message>
    <message>
        <source>EventControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>EventControl_DisplayName</source>
        <translation>Ereignissteuerung</translation>
    </message>
    <message>
        <source>EventControl_Tooltip</source>
        <translation>Welche Ereignisse der Producer meldet.</translation>
    </message>
    <message>
        <source>EventDeviceLost_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>EventDeviceLost_DisplayName</source>
        <translation>Ereignis Gerät verloren</translation>
    </message>
    <message>
        <source>EventDeviceLost_Tooltip</source>
        <translation>Kennung des Ereignisses, das meldet, dass das Gerät verloren ging.</translation>
    </message>
    <message>
        <source>EventNotification_Description</source>
        <translation>Auswahl aus: Off, On, Once.</translation>
    </message>
    <message>
        <source>EventNotification_DisplayName</source>
        <translation>Ereignismeldung</translation>
    </message>
    <message>
        <source>EventNotification_Tooltip</source>
        <translation>Schaltet die Meldung des gewählten Ereignisses ein oder aus.</translation>
    </message>
    <message>
        <source>EventSelector_Description</source>
        <translation>Auswahl aus: DeviceLost.</translation>
    </message>
    <message>
        <source>EventSelector_DisplayName</source>
        <translation>Ereignisauswahl</translation>
    </message>
    <message>
        <source>EventSelector_Tooltip</source>
        <translation>Wählt das Ereignis, dessen Meldung eingestellt wird.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_DisplayName</source>
        <translation>GenTL-Namenskonvention (Hauptversion)</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_Tooltip</source>
        <translation>Hauptversion der Namenskonvention, der die Features des Producers folgen.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_DisplayName</source>
        <translation>GenTL-Namenskonvention (Nebenversion)</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_Tooltip</source>
        <translation>Nebenversion der Namenskonvention, der die Features des Producers folgen.</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_DisplayName</source>
        <translation>GenTL-Hauptversion</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_Tooltip</source>
        <translation>Hauptversion der Producer-Schnittstelle, die der Producer anbietet.</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_DisplayName</source>
        <translation>GenTL-Nebenversion</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_Tooltip</source>
        <translation>Nebenversion der Producer-Schnittstelle, die der Producer anbietet.</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in ms), in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_DisplayName</source>
        <translation>Heartbeat-Zeitlimit</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_Tooltip</source>
        <translation>Zeit, nach der die Kamera eine Anwendung ohne Lebenszeichen aufgibt.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_DisplayName</source>
        <translation>Anzeigename der Schnittstelle</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Tooltip</source>
        <translation>Name, unter dem die Schnittstelle angezeigt wird.</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_DisplayName</source>
        <translation>Schnittstellenliste</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_Tooltip</source>
        <translation>Die Schnittstellen, die der Producer kennt.</translation>
    </message>
    <message>
        <source>InterfaceID_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>InterfaceID_DisplayName</source>
        <translation>Schnittstellen-ID</translation>
    </message>
    <message>
        <source>InterfaceID_Tooltip</source>
        <translation>Kennung der Schnittstelle, eindeutig innerhalb des Producers.</translation>
    </message>
    <message>
        <source>InterfaceSelector_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>InterfaceSelector_DisplayName</source>
        <translation>Schnittstellenauswahl</translation>
    </message>
    <message>
        <source>InterfaceSelector_Tooltip</source>
        <translation>Wählt die Schnittstelle, deren Angaben gezeigt werden.</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_DisplayName</source>
        <translation>Schnittstellenliste aktualisieren</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_Tooltip</source>
        <translation>Sucht die Schnittstellen erneut und erneuert die Liste.</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_DisplayName</source>
        <translation>Lesewiederholungen</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_Tooltip</source>
        <translation>Wie oft eine Leseanfrage nach Zeitüberschreitung neu gesendet wird.</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_DisplayName</source>
        <translation>Schreibwiederholungen</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_Tooltip</source>
        <translation>Wie oft eine Schreibanfrage nach Zeitüberschreitung neu gesendet wird.</translation>
    </message>
    <message>
        <source>ReadTimeout_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in ms), in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>ReadTimeout_DisplayName</source>
        <translation>Lese-Zeitlimit</translation>
    </message>
    <message>
        <source>ReadTimeout_Tooltip</source>
        <translation>Wartezeit auf die Bestätigung einer Leseanfrage.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Alle Kategorien der Kamera.</translation>
    </message>
    <message>
        <source>StreamEnumeration_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>StreamEnumeration_DisplayName</source>
        <translation>Stream-Liste</translation>
    </message>
    <message>
        <source>StreamEnumeration_Tooltip</source>
        <translation>Die Bildströme, die das Gerät anbietet.</translation>
    </message>
    <message>
        <source>StreamID_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>StreamID_DisplayName</source>
        <translation>Stream-ID</translation>
    </message>
    <message>
        <source>StreamID_Tooltip</source>
        <translation>Kennung des Bildstroms, eindeutig für dieses Gerät.</translation>
    </message>
    <message>
        <source>StreamSelector_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>StreamSelector_DisplayName</source>
        <translation>Stream-Auswahl</translation>
    </message>
    <message>
        <source>StreamSelector_Tooltip</source>
        <translation>Wählt den Bildstrom, dessen Angaben gezeigt werden.</translation>
    </message>
    <message>
        <source>SystemInformation_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>SystemInformation_DisplayName</source>
        <translation>Systeminformation</translation>
    </message>
    <message>
        <source>SystemInformation_Tooltip</source>
        <translation>Angaben zum geladenen Producer.</translation>
    </message>
    <message>
        <source>TLDisplayName_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>TLDisplayName_DisplayName</source>
        <translation>Anzeigename des Producers</translation>
    </message>
    <message>
        <source>TLDisplayName_Tooltip</source>
        <translation>Name, unter dem der Producer angezeigt wird.</translation>
    </message>
    <message>
        <source>TLFileName_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>TLFileName_DisplayName</source>
        <translation>Dateiname des Producers</translation>
    </message>
    <message>
        <source>TLFileName_Tooltip</source>
        <translation>Dateiname der geladenen Producer-Bibliothek.</translation>
    </message>
    <message>
        <source>TLID_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>TLID_DisplayName</source>
        <translation>Producer-ID</translation>
    </message>
    <message>
        <source>TLID_Tooltip</source>
        <translation>Eindeutige Kennung des Producers.</translation>
    </message>
    <message>
        <source>TLModelName_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>TLModelName_DisplayName</source>
        <translation>Producer-Modell</translation>
    </message>
    <message>
        <source>TLModelName_Tooltip</source>
        <translation>Name, der diese Art von Producer von anderen unterscheidet.</translation>
    </message>
    <message>
        <source>TLPath_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>TLPath_DisplayName</source>
        <translation>Producer-Pfad</translation>
    </message>
    <message>
        <source>TLPath_Tooltip</source>
        <translation>Vollständiger Pfad der geladenen Producer-Bibliothek.</translation>
    </message>
    <message>
        <source>TLType_Description</source>
        <translation>Auswahl aus: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Mixed, Custom. Nur lesbar.</translation>
    </message>
    <message>
        <source>TLType_DisplayName</source>
        <translation>Producer-Typ</translation>
    </message>
    <message>
        <source>TLType_Tooltip</source>
        <translation>Art der Verbindung, die der Producer bedient.</translation>
    </message>
    <message>
        <source>TLVendorName_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>TLVendorName_DisplayName</source>
        <translation>Producer-Hersteller</translation>
    </message>
    <message>
        <source>TLVendorName_Tooltip</source>
        <translation>Hersteller des Producers.</translation>
    </message>
    <message>
        <source>TLVersion_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>TLVersion_DisplayName</source>
        <translation>Producer-Version</translation>
    </message>
    <message>
        <source>TLVersion_Tooltip</source>
        <translation>Versionstext des Producers.</translation>
    </message>
    <message>
        <source>WriteTimeout_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in ms), in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>WriteTimeout_DisplayName</source>
        <translation>Schreib-Zeitlimit</translation>
    </message>
    <message>
        <source>WriteTimeout_Tooltip</source>
        <translation>Wartezeit auf die Bestätigung einer Schreibanfrage.</translation>
    </message>
</context>
<context>
    <name>ImageFormatConverter</name>
    <message>
        <source>AdditionalLeftShift_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>AdditionalLeftShift_DisplayName</source>
        <translation>Zusätzliche Linksverschiebung</translation>
    </message>
    <message>
        <source>AdditionalLeftShift_Tooltip</source>
        <translation>Zusätzliche Verschiebung rechtsbündiger 16-Bit-Ausgabewerte nach links.</translation>
    </message>
    <message>
        <source>EnumEntry_InconvertibleEdgeHandling_Extend_Tooltip</source>
        <translation>Setzt Randbehandlung auf „Extend“.</translation>
    </message>
    <message>
        <source>EnumEntry_InconvertibleEdgeHandling_SetZero_Tooltip</source>
        <translation>Setzt Randbehandlung auf „SetZero“.</translation>
    </message>
    <message>
        <source>EnumEntry_MonoConversionMethod_Gamma_Tooltip</source>
        <translation>Setzt Mono-Umwandlung auf „Gamma“.</translation>
    </message>
    <message>
        <source>EnumEntry_MonoConversionMethod_Truncate_Tooltip</source>
        <translation>Setzt Mono-Umwandlung auf „Truncate“.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputBitAlignment_LsbAligned_Tooltip</source>
        <translation>Setzt Bitausrichtung der Ausgabe auf „LsbAligned“.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputBitAlignment_MsbAligned_Tooltip</source>
        <translation>Setzt Bitausrichtung der Ausgabe auf „MsbAligned“.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_BottomUp_Tooltip</source>
        <translation>Setzt Ausgabeausrichtung auf „BottomUp“.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_TopDown_Tooltip</source>
        <translation>Setzt Ausgabeausrichtung auf „TopDown“.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_Unchanged_Tooltip</source>
        <translation>Setzt Ausgabeausrichtung auf „Unchanged“.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_BGR8_Tooltip</source>
        <translation>Setzt Ausgabe-Pixelformat auf „BGR8“.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_BGRa8_Tooltip</source>
        <translation>Setzt Ausgabe-Pixelformat auf „BGRa8“.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_Mono16_Tooltip</source>
        <translation>Setzt Ausgabe-Pixelformat auf „Mono16“.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_Mono8_Tooltip</source>
        <translation>Setzt Ausgabe-Pixelformat auf „Mono8“.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGB16_Tooltip</source>
        <translation>Setzt Ausgabe-Pixelformat auf „RGB16“.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGB8_Tooltip</source>
        <translation>Setzt Ausgabe-Pixelformat auf „RGB8“.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGBa8_Tooltip</source>
        <translation>Setzt Ausgabe-Pixelformat auf „RGBa8“.</translation>
    </message>
    <message>
        <source>Gamma_Description</source>
        <translation>Gleitkommazahl von {min} bis {max}.</translation>
    </message>
    <message>
        <source>Gamma_DisplayName</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>Biegt die Helligkeitskurve: Werte unter 1 hellen mittlere Töne auf, über 1 dunkeln sie ab.</translation>
    </message>
    <message>
        <source>ImageFormatConverter_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>ImageFormatConverter_DisplayName</source>
        <translation>Bildformatwandler</translation>
    </message>
    <message>
        <source>ImageFormatConverter_Tooltip</source>
        <translation>Einstellungen der Umwandlung der Kamerabilder in anzeigbare Bilder.</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_Description</source>
        <translation>Auswahl aus: SetZero, Extend.</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_DisplayName</source>
        <translation>Randbehandlung</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_Tooltip</source>
        <translation>Was die Farbinterpolation mit den äußeren Pixeln ohne Nachbarn macht.</translation>
    </message>
    <message>
        <source>MonoConversionMethod_Description</source>
        <translation>Auswahl aus: Truncate, Gamma.</translation>
    </message>
    <message>
        <source>MonoConversionMethod_DisplayName</source>
        <translation>Mono-Umwandlung</translation>
    </message>
    <message>
        <source>MonoConversionMethod_Tooltip</source>
        <translation>Wie Werte anderer Bittiefe zu 8-Bit-Werten werden.</translation>
    </message>
    <message>
        <source>OutputBitAlignment_Description</source>
        <translation>Auswahl aus: LsbAligned, MsbAligned.</translation>
    </message>
    <message>
        <source>OutputBitAlignment_DisplayName</source>
        <translation>Bitausrichtung der Ausgabe</translation>
    </message>
    <message>
        <source>OutputBitAlignment_Tooltip</source>
        <translation>Lage der gültigen Bits in 16-Bit-Ausgabewerten.</translation>
    </message>
    <message>
        <source>OutputOrientation_Description</source>
        <translation>Auswahl aus: Unchanged, TopDown, BottomUp.</translation>
    </message>
    <message>
        <source>OutputOrientation_DisplayName</source>
        <translation>Ausgabeausrichtung</translation>
    </message>
    <message>
        <source>OutputOrientation_Tooltip</source>
        <translation>Zeilenreihenfolge der umgewandelten Bilder: unverändert oder gespiegelt.</translation>
    </message>
    <message>
        <source>OutputPaddingX_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in B), in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>OutputPaddingX_DisplayName</source>
        <translation>Zeilenauffüllung</translation>
    </message>
    <message>
        <source>OutputPaddingX_Tooltip</source>
        <translation>Bytes, die nach jeder Zeile eines umgewandelten Bildes angehängt werden.</translation>
    </message>
    <message>
        <source>OutputPixelFormat_Description</source>
        <translation>Auswahl aus: Mono8, Mono16, RGB8, BGR8, RGBa8, BGRa8, RGB16.</translation>
    </message>
    <message>
        <source>OutputPixelFormat_DisplayName</source>
        <translation>Ausgabe-Pixelformat</translation>
    </message>
    <message>
        <source>OutputPixelFormat_Tooltip</source>
        <translation>Pixelformat der umgewandelten Bilder.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Alle Kategorien der Kamera.</translation>
    </message>
</context>
<context>
    <name>Interface</name>
    <message>
        <source>DeviceAccessStatus_Description</source>
        <translation>Auswahl aus: Unknown, ReadWrite, ReadOnly, NoAccess, Busy, OpenReadWrite, OpenReadOnly. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_DisplayName</source>
        <translation>Zugriffsstatus</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Tooltip</source>
        <translation>Ob das Gerät frei, von dieser oder einer anderen Anwendung geöffnet ist.</translation>
    </message>
    <message>
        <source>DeviceEnumeration_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>DeviceEnumeration_DisplayName</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>DeviceEnumeration_Tooltip</source>
        <translation>Die Geräte, die an dieser Schnittstelle gefunden wurden.</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceID_DisplayName</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>DeviceID_Tooltip</source>
        <translation>Kennung, unter der die Transportschicht das Gerät führt.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Modellname</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Modell der Kamera; die Dokumentationslinks richten sich danach.</translation>
    </message>
    <message>
        <source>DeviceSelector_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>DeviceSelector_DisplayName</source>
        <translation>Geräteauswahl</translation>
    </message>
    <message>
        <source>DeviceSelector_Tooltip</source>
        <translation>Wählt das Gerät dieser Schnittstelle, dessen Angaben gezeigt werden.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Seriennummer, die diese Kamera von allen anderen unterscheidet.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_DisplayName</source>
        <translation>Transportschicht-Hauptversion</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Tooltip</source>
        <translation>Hauptversion des Übertragungsstandards der Kamera.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_DisplayName</source>
        <translation>Transportschicht-Nebenversion</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Tooltip</source>
        <translation>Nebenversion des Übertragungsstandards der Kamera.</translation>
    </message>
    <message>
        <source>DeviceUpdateList_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>DeviceUpdateList_DisplayName</source>
        <translation>Geräteliste aktualisieren</translation>
    </message>
    <message>
        <source>DeviceUpdateList_Tooltip</source>
        <translation>Sucht die Geräte dieser Schnittstelle erneut.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Herstellername</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Name des Herstellers, wie die Kamera ihn meldet.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Busy_Tooltip</source>
        <translation>Setzt Zugriffsstatus auf „Busy“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_NoAccess_Tooltip</source>
        <translation>Setzt Zugriffsstatus auf „NoAccess“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadOnly_Tooltip</source>
        <translation>Setzt Zugriffsstatus auf „OpenReadOnly“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadWrite_Tooltip</source>
        <translation>Setzt Zugriffsstatus auf „OpenReadWrite“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadOnly_Tooltip</source>
        <translation>Setzt Zugriffsstatus auf „ReadOnly“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadWrite_Tooltip</source>
        <translation>Setzt Zugriffsstatus auf „ReadWrite“.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Unknown_Tooltip</source>
        <translation>Setzt Zugriffsstatus auf „Unknown“.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CameraLinkHS_Tooltip</source>
        <translation>Setzt Schnittstellentyp auf „CameraLinkHS“.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CameraLink_Tooltip</source>
        <translation>Setzt Schnittstellentyp auf „CameraLink“.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CoaXPress_Tooltip</source>
        <translation>Setzt Schnittstellentyp auf „CoaXPress“.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_Custom_Tooltip</source>
        <translation>Setzt Schnittstellentyp auf „Custom“.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_GigEVision_Tooltip</source>
        <translation>Setzt Schnittstellentyp auf „GigEVision“.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_USB3Vision_Tooltip</source>
        <translation>Setzt Schnittstellentyp auf „USB3Vision“.</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_Description</source>
        <translation>Ganzzahl. Nur lesbar.</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_DisplayName</source>
        <translation>IP-Adresse des Geräts</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_Tooltip</source>
        <translation>IP-Adresse des gewählten Geräts.</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_Description</source>
        <translation>Ganzzahl. Nur lesbar.</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_DisplayName</source>
        <translation>MAC-Adresse des Geräts</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_Tooltip</source>
        <translation>MAC-Adresse des gewählten Geräts.</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_Description</source>
        <translation>Ganzzahl. Nur lesbar.</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_DisplayName</source>
        <translation>Subnetzmaske des Geräts</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_Tooltip</source>
        <translation>Subnetzmaske des gewählten Geräts.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_DisplayName</source>
        <translation>Anzeigename der Schnittstelle</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Tooltip</source>
        <translation>Name, unter dem die Schnittstelle angezeigt wird.</translation>
    </message>
    <message>
        <source>InterfaceID_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>InterfaceID_DisplayName</source>
        <translation>Schnittstellen-ID</translation>
    </message>
    <message>
        <source>InterfaceID_Tooltip</source>
        <translation>Kennung der Schnittstelle, eindeutig innerhalb des Producers.</translation>
    </message>
    <message>
        <source>InterfaceInformation_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>InterfaceInformation_DisplayName</source>
        <translation>Schnittstelleninformation</translation>
    </message>
    <message>
        <source>InterfaceInformation_Tooltip</source>
        <translation>Angaben zu dieser Schnittstelle.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_DisplayName</source>
        <translation>Schnittstellen-Hauptversion</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_Tooltip</source>
        <translation>Hauptversion des Übertragungsstandards der Schnittstelle.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_DisplayName</source>
        <translation>Schnittstellen-Nebenversion</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_Tooltip</source>
        <translation>Nebenversion des Übertragungsstandards der Schnittstelle.</translation>
    </message>
    <message>
        <source>InterfaceType_Description</source>
        <translation>Auswahl aus: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. Nur lesbar.</translation>
    </message>
    <message>
        <source>InterfaceType_DisplayName</source>
        <translation>Schnittstellentyp</translation>
    </message>
    <message>
        <source>InterfaceType_Tooltip</source>
        <translation>Art der Verbindung, die diese Schnittstelle bedient.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Alle Kategorien der Kamera.</translation>
    </message>
</context>
<context>
    <name>StreamGrabber</name>
    <message>
        <source>AnnounceAnytimeEnable_Description</source>
        <translation>Schalter: angehakt ist ein, nicht angehakt ist aus.</translation>
    </message>
    <message>
        <source>AnnounceAnytimeEnable_DisplayName</source>
        <translation>Puffer jederzeit anmelden</translation>
    </message>
    <message>
        <source>AnnounceAnytimeEnable_Tooltip</source>
        <translation>Erlaubt, Puffer auch während der Aufnahme anzumelden.</translation>
    </message>
    <message>
        <source>AutoBufferProperties_Description</source>
        <translation>Schalter: angehakt ist ein, nicht angehakt ist aus.</translation>
    </message>
    <message>
        <source>AutoBufferProperties_DisplayName</source>
        <translation>Automatische Puffereigenschaften</translation>
    </message>
    <message>
        <source>AutoBufferProperties_Tooltip</source>
        <translation>Lässt den Producer Größe und Ausrichtung der Puffer wählen.</translation>
    </message>
    <message>
        <source>BufferHandlingControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>BufferHandlingControl_DisplayName</source>
        <translation>Puffersteuerung</translation>
    </message>
    <message>
        <source>BufferHandlingControl_Tooltip</source>
        <translation>Einstellungen der Puffer des Bildstroms im Producer.</translation>
    </message>
    <message>
        <source>BufferHandling_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>BufferHandling_DisplayName</source>
        <translation>Pufferverwaltung</translation>
    </message>
    <message>
        <source>BufferHandling_Tooltip</source>
        <translation>Wie viele Puffer der Bildstrom nutzt und wie groß sie sind.</translation>
    </message>
    <message>
        <source>EmulationControl_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>EmulationControl_DisplayName</source>
        <translation>Emulation</translation>
    </message>
    <message>
        <source>EmulationControl_Tooltip</source>
        <translation>Einstellungen, die nur die emulierte Kamera kennt.</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_DisplayName</source>
        <translation>Emulierte verpasste Bilder</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_Tooltip</source>
        <translation>Emulation: Bilder pro Tausend, die der Rechner verpasst.</translation>
    </message>
    <message>
        <source>EmulationResynchronize_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>EmulationResynchronize_DisplayName</source>
        <translation>Emulierte Neusynchronisierung</translation>
    </message>
    <message>
        <source>EmulationResynchronize_Tooltip</source>
        <translation>Emulation: der Rechner synchronisiert den Bildstrom einmal neu.</translation>
    </message>
    <message>
        <source>EnableResend_Description</source>
        <translation>Schalter: angehakt ist ein, nicht angehakt ist aus.</translation>
    </message>
    <message>
        <source>EnableResend_DisplayName</source>
        <translation>Nachsenden anfordern</translation>
    </message>
    <message>
        <source>EnableResend_Tooltip</source>
        <translation>Fordert verlorene Pakete bei der Kamera erneut an, wenn sie das kann.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamBufferHandlingMode_OldestFirst_Tooltip</source>
        <translation>Setzt Pufferverwaltungsmodus auf „OldestFirst“.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CameraLinkHS_Tooltip</source>
        <translation>Setzt Stream-Typ auf „CameraLinkHS“.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CameraLink_Tooltip</source>
        <translation>Setzt Stream-Typ auf „CameraLink“.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CoaXPress_Tooltip</source>
        <translation>Setzt Stream-Typ auf „CoaXPress“.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_Custom_Tooltip</source>
        <translation>Setzt Stream-Typ auf „Custom“.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_GigEVision_Tooltip</source>
        <translation>Setzt Stream-Typ auf „GigEVision“.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_USB3Vision_Tooltip</source>
        <translation>Setzt Stream-Typ auf „USB3Vision“.</translation>
    </message>
    <message>
        <source>MaxBufferSize_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>MaxBufferSize_DisplayName</source>
        <translation>Max. Puffergröße</translation>
    </message>
    <message>
        <source>MaxBufferSize_Tooltip</source>
        <translation>Größte Puffergröße, die der Bildstrom annimmt.</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Description</source>
        <translation>Ganzzahl.</translation>
    </message>
    <message>
        <source>MaxNumBuffer_DisplayName</source>
        <translation>Max. Pufferanzahl</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Tooltip</source>
        <translation>Anzahl der Puffer, die der Stream für ankommende Bilder bereitstellt.</translation>
    </message>
    <message>
        <source>MaxTransferSize_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in B), in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>MaxTransferSize_DisplayName</source>
        <translation>Max. Übertragungsgröße</translation>
    </message>
    <message>
        <source>MaxTransferSize_Tooltip</source>
        <translation>Größte einzelne USB-Datenübertragung.</translation>
    </message>
    <message>
        <source>PacketTimeout_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in ms), in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>PacketTimeout_DisplayName</source>
        <translation>Paket-Zeitlimit</translation>
    </message>
    <message>
        <source>PacketTimeout_Tooltip</source>
        <translation>Ein Puffer, der so lange nichts empfängt, wird abgeschlossen.</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>PayloadSize_DisplayName</source>
        <translation>Nutzdatengröße</translation>
    </message>
    <message>
        <source>PayloadSize_Tooltip</source>
        <translation>Bytes eines Puffers für ein Bild mit den aktuellen Einstellungen.</translation>
    </message>
    <message>
        <source>ProbePacketSize_Description</source>
        <translation>Befehl: Ausführen löst die Aktion sofort aus; er hat keinen Wert.</translation>
    </message>
    <message>
        <source>ProbePacketSize_DisplayName</source>
        <translation>Paketgröße ermitteln</translation>
    </message>
    <message>
        <source>ProbePacketSize_Tooltip</source>
        <translation>Sucht die größte Paketgröße, die das Netz trägt, und stellt sie ein.</translation>
    </message>
    <message>
        <source>ResendTimeout_Description</source>
        <translation>Ganzzahl von {min} bis {max} (in ms), in Schritten von {inc}.</translation>
    </message>
    <message>
        <source>ResendTimeout_DisplayName</source>
        <translation>Nachsende-Zeitlimit</translation>
    </message>
    <message>
        <source>ResendTimeout_Tooltip</source>
        <translation>Wartezeit auf nachgesendete Pakete, bevor erneut angefragt oder der Puffer aufgegeben wird.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Alle Kategorien der Kamera.</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_DisplayName</source>
        <translation>Pufferunterläufe</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_Tooltip</source>
        <translation>Bilder, die verworfen wurden, weil kein Puffer bereitstand.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_DisplayName</source>
        <translation>Fehlerhafte Puffer</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_Tooltip</source>
        <translation>Puffer, die mit einem Fehler ankamen, etwa unvollständig.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_DisplayName</source>
        <translation>Fehlende Pakete</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_Tooltip</source>
        <translation>Pakete, die in unvollständig gelieferten Puffern fehlten.</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_DisplayName</source>
        <translation>Fehlerhafte Pakete</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_Tooltip</source>
        <translation>Verworfene fehlerhafte oder fremde Bildstrompakete.</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_DisplayName</source>
        <translation>Verpasste Bilder</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_Tooltip</source>
        <translation>Bilder, von denen kein einziges Paket ankam.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_DisplayName</source>
        <translation>Nachgeforderte Pakete</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_Tooltip</source>
        <translation>Pakete, die erneut angefordert wurden.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_DisplayName</source>
        <translation>Nachsendeanfragen</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_Tooltip</source>
        <translation>Gesendete Anfragen nach verlorenen Paketen.</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_DisplayName</source>
        <translation>Neusynchronisierungen</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_Tooltip</source>
        <translation>Neustarts des Bildzählers der Kamera.</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_DisplayName</source>
        <translation>Puffer gesamt</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Tooltip</source>
        <translation>Puffer, die seit dem Öffnen des Stroms geliefert wurden.</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_DisplayName</source>
        <translation>Pakete gesamt</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_Tooltip</source>
        <translation>Angenommene Bildstrompakete.</translation>
    </message>
    <message>
        <source>Statistics_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>Statistics_DisplayName</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistics_Tooltip</source>
        <translation>Zähler des Bildstroms seit dem Öffnen.</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_DisplayName</source>
        <translation>Mindestanzahl Puffer</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_Tooltip</source>
        <translation>Kleinste Zahl von Puffern, die vor dem Start angemeldet sein müssen.</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_DisplayName</source>
        <translation>Angemeldete Puffer</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_Tooltip</source>
        <translation>Anzahl der angemeldeten Puffer.</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_DisplayName</source>
        <translation>Pufferausrichtung</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_Tooltip</source>
        <translation>Ausrichtung der Pufferanfänge im Speicher, in Bytes.</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_Description</source>
        <translation>Auswahl aus: OldestFirst. Nur lesbar.</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_DisplayName</source>
        <translation>Pufferverwaltungsmodus</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_Tooltip</source>
        <translation>Reihenfolge, in der gefüllte Puffer ausgeliefert werden.</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_DisplayName</source>
        <translation>Gelieferte Bilder</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_Tooltip</source>
        <translation>Seit dem letzten Start ausgelieferte Bilder.</translation>
    </message>
    <message>
        <source>StreamID_Description</source>
        <translation>Text. Nur lesbar.</translation>
    </message>
    <message>
        <source>StreamID_DisplayName</source>
        <translation>Stream-ID</translation>
    </message>
    <message>
        <source>StreamID_Tooltip</source>
        <translation>Kennung des Bildstroms, eindeutig für dieses Gerät.</translation>
    </message>
    <message>
        <source>StreamInformation_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>StreamInformation_DisplayName</source>
        <translation>Stream-Information</translation>
    </message>
    <message>
        <source>StreamInformation_Tooltip</source>
        <translation>Angaben zum Bildstrom des Geräts.</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_DisplayName</source>
        <translation>Puffer in der Eingangswarteschlange</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_Tooltip</source>
        <translation>Puffer, die auf Bilddaten warten.</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_Description</source>
        <translation>Schalter: angehakt ist ein, nicht angehakt ist aus. Nur lesbar.</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_DisplayName</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_Tooltip</source>
        <translation>Ob die Aufnahme im Producer gerade läuft.</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_DisplayName</source>
        <translation>Verlorene Bilder</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_Tooltip</source>
        <translation>Bilder, die verloren gingen, weil kein Puffer bereitstand.</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_DisplayName</source>
        <translation>Puffer in der Ausgangswarteschlange</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_Tooltip</source>
        <translation>Gefüllte Puffer, die auf Abholung warten.</translation>
    </message>
    <message>
        <source>StreamParameters_Description</source>
        <translation>Kategorie, die zusammengehörige Features im Feature-Baum gruppiert.</translation>
    </message>
    <message>
        <source>StreamParameters_DisplayName</source>
        <translation>Stream-Parameter</translation>
    </message>
    <message>
        <source>StreamParameters_Tooltip</source>
        <translation>Einstellungen, wie der Rechner den Bildstrom empfängt.</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_Description</source>
        <translation>Ganzzahl von {min} bis {max}, in Schritten von {inc}. Nur lesbar.</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_DisplayName</source>
        <translation>Begonnene Bilder</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_Tooltip</source>
        <translation>Bilder, die der Producer zu empfangen begonnen hat.</translation>
    </message>
    <message>
        <source>StreamType_Description</source>
        <translation>Auswahl aus: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. Nur lesbar.</translation>
    </message>
    <message>
        <source>StreamType_DisplayName</source>
        <translation>Stream-Typ</translation>
    </message>
    <message>
        <source>StreamType_Tooltip</source>
        <translation>Art der Verbindung, über die der Bildstrom kommt.</translation>
    </message>
</context>
</TS>
