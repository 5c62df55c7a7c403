<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message>
        <source>NumBuffer_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>NumBuffer_DisplayName</source>
        <translation>Numero di buffer</translation>
    </message>
    <message>
        <source>NumBuffer_Tooltip</source>
        <translation>Buffer che il raccoglitore di eventi tiene per gli eventi.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Radice</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Tutte le categorie della telecamera.</translation>
    </message>
</context>
<context>
    <name>GenICam</name>
    <message>
        <source>AcquisitionControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>AcquisitionControl_DisplayName</source>
        <translation>Controllo acquisizione</translation>
    </message>
    <message>
        <source>AcquisitionControl_Tooltip</source>
        <translation>Avvio, arresto, frequenza, esposizione e trigger dell'acquisizione.</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_DisplayName</source>
        <translation>Numero di fotogrammi</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_Tooltip</source>
        <translation>Numero di fotogrammi di un'acquisizione MultiFrame.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_Description</source>
        <translation>Interruttore: selezionato significa attivo, deselezionato disattivo.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_DisplayName</source>
        <translation>Limite frequenza</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_Tooltip</source>
        <translation>Limita la frequenza a AcquisitionFrameRate quando è attivo.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_Description</source>
        <translation>Valore in virgola mobile (in Hz).</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_DisplayName</source>
        <translation>Frequenza di acquisizione</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_Tooltip</source>
        <translation>Frequenza massima finché il limite è attivo.</translation>
    </message>
    <message>
        <source>AcquisitionMode_Description</source>
        <translation>Scelta tra valori; quali, dipende dalla telecamera.</translation>
    </message>
    <message>
        <source>AcquisitionMode_DisplayName</source>
        <translation>Modalità di acquisizione</translation>
    </message>
    <message>
        <source>AcquisitionMode_Tooltip</source>
        <translation>Decide quanti fotogrammi produce un avvio e quando termina l'acquisizione.</translation>
    </message>
    <message>
        <source>AcquisitionStart_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>AcquisitionStart_DisplayName</source>
        <translation>Avvia acquisizione</translation>
    </message>
    <message>
        <source>AcquisitionStart_Tooltip</source>
        <translation>Avvia l'acquisizione; poi la telecamera fornisce fotogrammi.</translation>
    </message>
    <message>
        <source>AcquisitionStop_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>AcquisitionStop_DisplayName</source>
        <translation>Arresta acquisizione</translation>
    </message>
    <message>
        <source>AcquisitionStop_Tooltip</source>
        <translation>Termina l'acquisizione dopo il fotogramma in corso.</translation>
    </message>
    <message>
        <source>ActionControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>ActionControl_DisplayName</source>
        <translation>Comandi di azione</translation>
    </message>
    <message>
        <source>ActionControl_Tooltip</source>
        <translation>Chiavi e gruppi a cui la telecamera risponde per i comandi di azione.</translation>
    </message>
    <message>
        <source>ActionDeviceKey_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>ActionDeviceKey_DisplayName</source>
        <translation>Chiave dispositivo azione</translation>
    </message>
    <message>
        <source>ActionDeviceKey_Tooltip</source>
        <translation>Chiave che un comando di azione deve avere perché la telecamera lo esegua.</translation>
    </message>
    <message>
        <source>ActionGroupKey_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>ActionGroupKey_DisplayName</source>
        <translation>Chiave gruppo azione</translation>
    </message>
    <message>
        <source>ActionGroupKey_Tooltip</source>
        <translation>Gruppo a cui appartiene la telecamera per l'azione scelta.</translation>
    </message>
    <message>
        <source>ActionGroupMask_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>ActionGroupMask_DisplayName</source>
        <translation>Maschera gruppo azione</translation>
    </message>
    <message>
        <source>ActionGroupMask_Tooltip</source>
        <translation>Maschera di bit con cui si confronta il gruppo di un comando.</translation>
    </message>
    <message>
        <source>ActionSelector_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>ActionSelector_DisplayName</source>
        <translation>Selettore azione</translation>
    </message>
    <message>
        <source>ActionSelector_Tooltip</source>
        <translation>Sceglie l'azione di cui si impostano chiave di gruppo e maschera.</translation>
    </message>
    <message>
        <source>AnalogControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>AnalogControl_DisplayName</source>
        <translation>Controllo analogico</translation>
    </message>
    <message>
        <source>AnalogControl_Tooltip</source>
        <translation>Guadagno, livello del nero e gamma del segnale.</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_Description</source>
        <translation>Valore in virgola mobile da {min} a {max} (in µs).</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_DisplayName</source>
        <translation>Limite inferiore esposizione</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_Tooltip</source>
        <translation>Tempo di esposizione più breve scelto dall'esposizione automatica.</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_Description</source>
        <translation>Valore in virgola mobile da {min} a {max} (in µs).</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_DisplayName</source>
        <translation>Limite superiore esposizione</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_Tooltip</source>
        <translation>Tempo di esposizione più lungo scelto dall'esposizione automatica.</translation>
    </message>
    <message>
        <source>AutoFunctionControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>AutoFunctionControl_DisplayName</source>
        <translation>Funzioni automatiche</translation>
    </message>
    <message>
        <source>AutoFunctionControl_Tooltip</source>
        <translation>Obiettivi e limiti di esposizione e guadagno automatici.</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_Description</source>
        <translation>Scelta tra: AntiFlickerOff, AntiFlickerAuto, AntiFlicker50Hz, AntiFlicker60Hz.</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_DisplayName</source>
        <translation>Profilo funzioni automatiche</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_Tooltip</source>
        <translation>Come le funzioni automatiche evitano lo sfarfallio della luce di rete: spento, automatico, 50 Hz o 60 Hz.</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Description</source>
        <translation>Valore in virgola mobile da {min} a {max} (in dB).</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_DisplayName</source>
        <translation>Limite inferiore guadagno</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Tooltip</source>
        <translation>Guadagno più basso scelto dal guadagno automatico.</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_Description</source>
        <translation>Valore in virgola mobile da {min} a {max} (in dB).</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_DisplayName</source>
        <translation>Limite superiore guadagno</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_Tooltip</source>
        <translation>Guadagno più alto scelto dal guadagno automatico.</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_Description</source>
        <translation>Valore in virgola mobile da {min} a {max}.</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_DisplayName</source>
        <translation>Luminosità obiettivo</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_Tooltip</source>
        <translation>Luminosità media, come frazione del fondo scala, cui mirano le funzioni automatiche.</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_Description</source>
        <translation>Scelta tra: Red, Green, Blue.</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_DisplayName</source>
        <translation>Selettore canale</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_Tooltip</source>
        <translation>Sceglie il canale colore il cui fattore imposta BalanceRatio.</translation>
    </message>
    <message>
        <source>BalanceRatio_Description</source>
        <translation>Valore in virgola mobile.</translation>
    </message>
    <message>
        <source>BalanceRatio_DisplayName</source>
        <translation>Rapporto di bilanciamento</translation>
    </message>
    <message>
        <source>BalanceRatio_Tooltip</source>
        <translation>Fattore per cui si moltiplica il canale scelto per il bilanciamento del bianco.</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_Description</source>
        <translation>Scelta tra valori; quali, dipende dalla telecamera.</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_DisplayName</source>
        <translation>Bilanciamento del bianco automatico</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_Tooltip</source>
        <translation>Bilancia i canali colore perché il grigio appaia grigio.</translation>
    </message>
    <message>
        <source>BlackLevelSelector_Description</source>
        <translation>Scelta tra: All.</translation>
    </message>
    <message>
        <source>BlackLevelSelector_DisplayName</source>
        <translation>Selettore livello del nero</translation>
    </message>
    <message>
        <source>BlackLevelSelector_Tooltip</source>
        <translation>Sceglie il livello del nero impostato da BlackLevel.</translation>
    </message>
    <message>
        <source>BlackLevel_Description</source>
        <translation>Valore in virgola mobile da {min} a {max} (in DN).</translation>
    </message>
    <message>
        <source>BlackLevel_DisplayName</source>
        <translation>Livello del nero</translation>
    </message>
    <message>
        <source>BlackLevel_Tooltip</source>
        <translation>Valore sommato a ogni pixel; solleva le parti scure.</translation>
    </message>
    <message>
        <source>ChunkDataControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>ChunkDataControl_DisplayName</source>
        <translation>Dati chunk</translation>
    </message>
    <message>
        <source>ChunkDataControl_Tooltip</source>
        <translation>Dati aggiuntivi accodati a ogni immagine.</translation>
    </message>
    <message>
        <source>ChunkExposureTime_Description</source>
        <translation>Valore in virgola mobile da {min} a {max}. Sola lettura.</translation>
    </message>
    <message>
        <source>ChunkExposureTime_DisplayName</source>
        <translation>Tempo di esposizione (chunk)</translation>
    </message>
    <message>
        <source>ChunkExposureTime_Tooltip</source>
        <translation>Tempo di esposizione con cui è stata acquisita questa immagine.</translation>
    </message>
    <message>
        <source>ChunkFrameID_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>ChunkFrameID_DisplayName</source>
        <translation>ID fotogramma (chunk)</translation>
    </message>
    <message>
        <source>ChunkFrameID_Tooltip</source>
        <translation>Numero progressivo dell'immagine, dai dati chunk accodati.</translation>
    </message>
    <message>
        <source>ChunkGain_Description</source>
        <translation>Valore in virgola mobile da {min} a {max}. Sola lettura.</translation>
    </message>
    <message>
        <source>ChunkGain_DisplayName</source>
        <translation>Guadagno (chunk)</translation>
    </message>
    <message>
        <source>ChunkGain_Tooltip</source>
        <translation>Guadagno con cui è stata acquisita questa immagine.</translation>
    </message>
    <message>
        <source>ChunkModeActive_Description</source>
        <translation>Interruttore: selezionato significa attivo, deselezionato disattivo.</translation>
    </message>
    <message>
        <source>ChunkModeActive_DisplayName</source>
        <translation>Modalità chunk attiva</translation>
    </message>
    <message>
        <source>ChunkModeActive_Tooltip</source>
        <translation>Accoda a ogni immagine ID fotogramma, marca temporale, esposizione e guadagno.</translation>
    </message>
    <message>
        <source>ChunkTimestamp_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>ChunkTimestamp_DisplayName</source>
        <translation>Marca temporale (chunk)</translation>
    </message>
    <message>
        <source>ChunkTimestamp_Tooltip</source>
        <translation>Istante di acquisizione dell'immagine, dai dati chunk.</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_Description</source>
        <translation>Valore in virgola mobile da {min} a {max}.</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_DisplayName</source>
        <translation>Regolazione tinta</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_Tooltip</source>
        <translation>Ruota la tinta del colore scelto.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_Description</source>
        <translation>Valore in virgola mobile da {min} a {max}.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_DisplayName</source>
        <translation>Regolazione saturazione</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_Tooltip</source>
        <translation>Aumenta o riduce la saturazione del colore scelto.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_Description</source>
        <translation>Scelta tra: Red, Yellow, Green, Cyan, Blue, Magenta.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_DisplayName</source>
        <translation>Selettore regolazione colore</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_Tooltip</source>
        <translation>Sceglie il colore di cui si regolano tinta e saturazione.</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_DisplayName</source>
        <translation>Calibrazione colore</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_Tooltip</source>
        <translation>Emulazione: scena con tabella colori ed elaborazione colore della telecamera emulata.</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_Description</source>
        <translation>Scelta tra 9 valori, tra cui Gain00, Gain01, Gain02, Gain10, Gain11, Gain12.</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_DisplayName</source>
        <translation>Selettore elemento matrice</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_Tooltip</source>
        <translation>Sceglie l'elemento della matrice colore impostato da ColorTransformationValue.</translation>
    </message>
    <message>
        <source>ColorTransformationValue_Description</source>
        <translation>Valore in virgola mobile da {min} a {max}.</translation>
    </message>
    <message>
        <source>ColorTransformationValue_DisplayName</source>
        <translation>Valore di trasformazione</translation>
    </message>
    <message>
        <source>ColorTransformationValue_Tooltip</source>
        <translation>Valore dell'elemento scelto della matrice che miscela i canali colore.</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_DisplayName</source>
        <translation>Dimensione del descrittore</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_Tooltip</source>
        <translation>Byte del descrittore necessario al decompressore; 0 senza compressione.</translation>
    </message>
    <message>
        <source>CompressionDescriptor_Description</source>
        <translation>Blocco di byte grezzi letto o scritto per intero. Sola lettura.</translation>
    </message>
    <message>
        <source>CompressionDescriptor_DisplayName</source>
        <translation>Descrittore di compressione</translation>
    </message>
    <message>
        <source>CompressionDescriptor_Tooltip</source>
        <translation>Descrizione della compressione con cui il visualizzatore decomprime le immagini.</translation>
    </message>
    <message>
        <source>DemosaicingMode_Description</source>
        <translation>Scelta tra: Simple, Advanced.</translation>
    </message>
    <message>
        <source>DemosaicingMode_DisplayName</source>
        <translation>Modalità di demosaicizzazione</translation>
    </message>
    <message>
        <source>DemosaicingMode_Tooltip</source>
        <translation>Metodo che calcola un'immagine a colori dallo schema Bayer.</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_Description</source>
        <translation>Scelta tra: UTF8. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_DisplayName</source>
        <translation>Set di caratteri</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_Tooltip</source>
        <translation>Set di caratteri in cui la telecamera memorizza i testi.</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_DisplayName</source>
        <translation>Versione della pipeline colore</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Tooltip</source>
        <translation>Versione dell'elaborazione colore della telecamera; il calibratore colore la verifica.</translation>
    </message>
    <message>
        <source>DeviceControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>DeviceControl_DisplayName</source>
        <translation>Controllo dispositivo</translation>
    </message>
    <message>
        <source>DeviceControl_Tooltip</source>
        <translation>Identità della telecamera e suo ripristino.</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_DisplayName</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_Tooltip</source>
        <translation>Versione del firmware; un aggiornamento firmware la cambia.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_DisplayName</source>
        <translation>Versione principale GenCP</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_Tooltip</source>
        <translation>Versione principale del protocollo di controllo della telecamera.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_DisplayName</source>
        <translation>Versione secondaria GenCP</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_Tooltip</source>
        <translation>Versione secondaria del protocollo di controllo della telecamera.</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_DisplayName</source>
        <translation>Selettore collegamento</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_Tooltip</source>
        <translation>Sceglie il collegamento a cui si applicano le impostazioni.</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_Description</source>
        <translation>Numero intero da {min} a {max} (in B/s), a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_DisplayName</source>
        <translation>Velocità collegamento</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_Tooltip</source>
        <translation>Emulazione: velocità del collegamento USB.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_Description</source>
        <translation>Scelta tra: Off, On.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_DisplayName</source>
        <translation>Modalità limite di throughput</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_Tooltip</source>
        <translation>Limita la banda occupata dal flusso della telecamera.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_Description</source>
        <translation>Valore intero (in B/s).</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_DisplayName</source>
        <translation>Limite di throughput</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_Tooltip</source>
        <translation>Banda del flusso quando il limite è attivo; la imposta il gestore della banda.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_DisplayName</source>
        <translation>Versione principale dello schema</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_Tooltip</source>
        <translation>Versione principale dello schema del file di descrizione della telecamera.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_DisplayName</source>
        <translation>Versione secondaria dello schema</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_Tooltip</source>
        <translation>Versione secondaria dello schema del file di descrizione.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_DisplayName</source>
        <translation>Versione principale XML</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_Tooltip</source>
        <translation>Versione principale del file di descrizione da cui vengono le funzioni.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_DisplayName</source>
        <translation>Versione secondaria XML</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_Tooltip</source>
        <translation>Versione secondaria del file di descrizione.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_DisplayName</source>
        <translation>Sottoversione XML</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_Tooltip</source>
        <translation>Sottoversione del file di descrizione.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_DisplayName</source>
        <translation>Informazioni del produttore</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Tooltip</source>
        <translation>Dati aggiuntivi del produttore sul dispositivo.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Nome del modello</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Modello della telecamera; i collegamenti alla documentazione dipendono da esso.</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_Description</source>
        <translation>Scelta tra: Little, Big. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_DisplayName</source>
        <translation>Ordine dei byte dei registri</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_Tooltip</source>
        <translation>Ordine in cui la telecamera memorizza i byte dei registri.</translation>
    </message>
    <message>
        <source>DeviceReset_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>DeviceReset_DisplayName</source>
        <translation>Ripristino dispositivo</translation>
    </message>
    <message>
        <source>DeviceReset_Tooltip</source>
        <translation>Riavvia la telecamera; dopo va aperta di nuovo.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_Description</source>
        <translation>Valore intero. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_DisplayName</source>
        <translation>Versione principale SFNC</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_Tooltip</source>
        <translation>Versione principale della convenzione sui nomi seguita dalla telecamera.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_Description</source>
        <translation>Valore intero. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_DisplayName</source>
        <translation>Versione secondaria SFNC</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_Tooltip</source>
        <translation>Versione secondaria della convenzione sui nomi seguita dalla telecamera.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_Description</source>
        <translation>Valore intero. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_DisplayName</source>
        <translation>Sottoversione SFNC</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_Tooltip</source>
        <translation>Sottoversione della convenzione sui nomi seguita dalla telecamera.</translation>
    </message>
    <message>
        <source>DeviceScanType_Description</source>
        <translation>Scelta tra: Areascan, Linescan. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceScanType_DisplayName</source>
        <translation>Tipo di scansione</translation>
    </message>
    <message>
        <source>DeviceScanType_Tooltip</source>
        <translation>Se il sensore acquisisce un'area o una linea.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Numero di serie che distingue questa telecamera dalle altre.</translation>
    </message>
    <message>
        <source>DeviceTLType_Description</source>
        <translation>Scelta tra: GigEVision, CoaXPress, USB3Vision, Custom. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceTLType_DisplayName</source>
        <translation>Tipo di livello di trasporto</translation>
    </message>
    <message>
        <source>DeviceTLType_Tooltip</source>
        <translation>Tipo di collegamento con cui si raggiunge il dispositivo, come GigE Vision o USB3 Vision.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_DisplayName</source>
        <translation>Versione principale del trasporto</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Tooltip</source>
        <translation>Versione principale dello standard di trasferimento.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_DisplayName</source>
        <translation>Versione secondaria del trasporto</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Tooltip</source>
        <translation>Versione secondaria dello standard di trasferimento.</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_DisplayName</source>
        <translation>Sottoversione del trasporto</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_Tooltip</source>
        <translation>Sottoversione dello standard di trasferimento.</translation>
    </message>
    <message>
        <source>DeviceUserID_Description</source>
        <translation>Valore di testo.</translation>
    </message>
    <message>
        <source>DeviceUserID_DisplayName</source>
        <translation>ID utente</translation>
    </message>
    <message>
        <source>DeviceUserID_Tooltip</source>
        <translation>Nome a scelta che la telecamera conserva.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Nome del produttore</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Nome del produttore come lo riporta la telecamera.</translation>
    </message>
    <message>
        <source>DeviceVersion_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceVersion_DisplayName</source>
        <translation>Versione dispositivo</translation>
    </message>
    <message>
        <source>DeviceVersion_Tooltip</source>
        <translation>Versione della telecamera come la riporta.</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Description</source>
        <translation>Scelta tra: TestImage, ColorChart.</translation>
    </message>
    <message>
        <source>EmulatedColorScene_DisplayName</source>
        <translation>Scena colore emulata</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Tooltip</source>
        <translation>Emulazione: l'immagine di prova o una tabella di 24 tasselli vista attraverso l'elaborazione colore.</translation>
    </message>
    <message>
        <source>EmulatedFallOff_Description</source>
        <translation>Scelta tra: Spread, Corners.</translation>
    </message>
    <message>
        <source>EmulatedFallOff_DisplayName</source>
        <translation>Caduta emulata</translation>
    </message>
    <message>
        <source>EmulatedFallOff_Tooltip</source>
        <translation>Emulazione: se la caduta parte dal centro o si concentra bruscamente negli angoli.</translation>
    </message>
    <message>
        <source>EmulatedFocus_Description</source>
        <translation>Valore in virgola mobile da {min} a {max}.</translation>
    </message>
    <message>
        <source>EmulatedFocus_DisplayName</source>
        <translation>Fuoco emulato</translation>
    </message>
    <message>
        <source>EmulatedFocus_Tooltip</source>
        <translation>Emulazione: posizione della ghiera di messa a fuoco; a 50 il bersaglio è nitido.</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_DisplayName</source>
        <translation>Perdita fotogrammi emulata</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_Tooltip</source>
        <translation>Emulazione: fotogrammi per mille persi e consegnati come falliti.</translation>
    </message>
    <message>
        <source>EmulatedNoise_Description</source>
        <translation>Valore in virgola mobile da {min} a {max} (in DN).</translation>
    </message>
    <message>
        <source>EmulatedNoise_DisplayName</source>
        <translation>Rumore emulato</translation>
    </message>
    <message>
        <source>EmulatedNoise_Tooltip</source>
        <translation>Emulazione: deviazione standard del rumore nella scena della tabella, in passi a 8 bit.</translation>
    </message>
    <message>
        <source>EmulatedScene_Description</source>
        <translation>Scelta tra: TestImage, FlatField, FocusTarget.</translation>
    </message>
    <message>
        <source>EmulatedScene_DisplayName</source>
        <translation>Scena emulata</translation>
    </message>
    <message>
        <source>EmulatedScene_Tooltip</source>
        <translation>Emulazione: ciò che vede la telecamera: immagine di prova, campo uniforme o bersaglio di fuoco.</translation>
    </message>
    <message>
        <source>EmulatedVignetting_Description</source>
        <translation>Valore in virgola mobile da {min} a {max}.</translation>
    </message>
    <message>
        <source>EmulatedVignetting_DisplayName</source>
        <translation>Vignettatura emulata</translation>
    </message>
    <message>
        <source>EmulatedVignetting_Tooltip</source>
        <translation>Emulazione: quota di luce persa negli angoli del sensore per caduta dell'obiettivo.</translation>
    </message>
    <message>
        <source>EmulationControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>EmulationControl_DisplayName</source>
        <translation>Emulazione</translation>
    </message>
    <message>
        <source>EmulationControl_Tooltip</source>
        <translation>Impostazioni presenti solo nella telecamera emulata.</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_DisplayName</source>
        <translation>Perdita pacchetti emulata</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_Tooltip</source>
        <translation>Emulazione: pacchetti per mille persi al primo invio; i reinvii arrivano.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_Continuous_Tooltip</source>
        <translation>Imposta Modalità di acquisizione su «Continuous».</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_MultiFrame_Tooltip</source>
        <translation>Imposta Modalità di acquisizione su «MultiFrame».</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_SingleFrame_Tooltip</source>
        <translation>Imposta Modalità di acquisizione su «SingleFrame».</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlicker50Hz_Tooltip</source>
        <translation>Imposta Profilo funzioni automatiche su «AntiFlicker50Hz».</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlicker60Hz_Tooltip</source>
        <translation>Imposta Profilo funzioni automatiche su «AntiFlicker60Hz».</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlickerAuto_Tooltip</source>
        <translation>Imposta Profilo funzioni automatiche su «AntiFlickerAuto».</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlickerOff_Tooltip</source>
        <translation>Imposta Profilo funzioni automatiche su «AntiFlickerOff».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Blue_Tooltip</source>
        <translation>Imposta Selettore canale su «Blue».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Green_Tooltip</source>
        <translation>Imposta Selettore canale su «Green».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Red_Tooltip</source>
        <translation>Imposta Selettore canale su «Red».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Continuous_Tooltip</source>
        <translation>Imposta Bilanciamento del bianco automatico su «Continuous».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Off_Tooltip</source>
        <translation>Imposta Bilanciamento del bianco automatico su «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Once_Tooltip</source>
        <translation>Imposta Bilanciamento del bianco automatico su «Once».</translation>
    </message>
    <message>
        <source>EnumEntry_BlackLevelSelector_All_Tooltip</source>
        <translation>Imposta Selettore livello del nero su «All».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Blue_Tooltip</source>
        <translation>Imposta Selettore regolazione colore su «Blue».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Cyan_Tooltip</source>
        <translation>Imposta Selettore regolazione colore su «Cyan».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Green_Tooltip</source>
        <translation>Imposta Selettore regolazione colore su «Green».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Magenta_Tooltip</source>
        <translation>Imposta Selettore regolazione colore su «Magenta».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Red_Tooltip</source>
        <translation>Imposta Selettore regolazione colore su «Red».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Yellow_Tooltip</source>
        <translation>Imposta Selettore regolazione colore su «Yellow».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain00_Tooltip</source>
        <translation>Imposta Selettore elemento matrice su «Gain00».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain01_Tooltip</source>
        <translation>Imposta Selettore elemento matrice su «Gain01».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain02_Tooltip</source>
        <translation>Imposta Selettore elemento matrice su «Gain02».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain10_Tooltip</source>
        <translation>Imposta Selettore elemento matrice su «Gain10».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain11_Tooltip</source>
        <translation>Imposta Selettore elemento matrice su «Gain11».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain12_Tooltip</source>
        <translation>Imposta Selettore elemento matrice su «Gain12».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain20_Tooltip</source>
        <translation>Imposta Selettore elemento matrice su «Gain20».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain21_Tooltip</source>
        <translation>Imposta Selettore elemento matrice su «Gain21».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain22_Tooltip</source>
        <translation>Imposta Selettore elemento matrice su «Gain22».</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Advanced_Tooltip</source>
        <translation>Imposta Modalità di demosaicizzazione su «Advanced».</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Simple_Tooltip</source>
        <translation>Imposta Modalità di demosaicizzazione su «Simple».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceCharacterSet_UTF8_Tooltip</source>
        <translation>Imposta Set di caratteri su «UTF8».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceLinkThroughputLimitMode_Off_Tooltip</source>
        <translation>Imposta Modalità limite di throughput su «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceLinkThroughputLimitMode_On_Tooltip</source>
        <translation>Imposta Modalità limite di throughput su «On».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceRegistersEndianness_Big_Tooltip</source>
        <translation>Imposta Ordine dei byte dei registri su «Big».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceRegistersEndianness_Little_Tooltip</source>
        <translation>Imposta Ordine dei byte dei registri su «Little».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceScanType_Areascan_Tooltip</source>
        <translation>Imposta Tipo di scansione su «Areascan».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceScanType_Linescan_Tooltip</source>
        <translation>Imposta Tipo di scansione su «Linescan».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_CoaXPress_Tooltip</source>
        <translation>Imposta Tipo di livello di trasporto su «CoaXPress».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_Custom_Tooltip</source>
        <translation>Imposta Tipo di livello di trasporto su «Custom».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_GigEVision_Tooltip</source>
        <translation>Imposta Tipo di livello di trasporto su «GigEVision».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_USB3Vision_Tooltip</source>
        <translation>Imposta Tipo di livello di trasporto su «USB3Vision».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_ColorChart_Tooltip</source>
        <translation>Imposta Scena colore emulata su «ColorChart».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_TestImage_Tooltip</source>
        <translation>Imposta Scena colore emulata su «TestImage».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedFallOff_Corners_Tooltip</source>
        <translation>Imposta Caduta emulata su «Corners».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedFallOff_Spread_Tooltip</source>
        <translation>Imposta Caduta emulata su «Spread».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FlatField_Tooltip</source>
        <translation>Imposta Scena emulata su «FlatField».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FocusTarget_Tooltip</source>
        <translation>Imposta Scena emulata su «FocusTarget».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_TestImage_Tooltip</source>
        <translation>Imposta Scena emulata su «TestImage».</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Continuous_Tooltip</source>
        <translation>Imposta Esposizione automatica su «Continuous».</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Off_Tooltip</source>
        <translation>Imposta Esposizione automatica su «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Once_Tooltip</source>
        <translation>Imposta Esposizione automatica su «Once».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_ReadWrite_Tooltip</source>
        <translation>Imposta Modalità di apertura su «ReadWrite».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Read_Tooltip</source>
        <translation>Imposta Modalità di apertura su «Read».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Write_Tooltip</source>
        <translation>Imposta Modalità di apertura su «Write».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Close_Tooltip</source>
        <translation>Imposta Operazione su file su «Close».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Delete_Tooltip</source>
        <translation>Imposta Operazione su file su «Delete».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Open_Tooltip</source>
        <translation>Imposta Operazione su file su «Open».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Read_Tooltip</source>
        <translation>Imposta Operazione su file su «Read».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Write_Tooltip</source>
        <translation>Imposta Operazione su file su «Write».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Failure_Tooltip</source>
        <translation>Imposta Stato dell'operazione su «Failure».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Success_Tooltip</source>
        <translation>Imposta Stato dell'operazione su «Success».</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Firmware_Tooltip</source>
        <translation>Imposta Selettore file su «Firmware».</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Shadefix_Tooltip</source>
        <translation>Imposta Selettore file su «Shadefix».</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_UserData_Tooltip</source>
        <translation>Imposta Selettore file su «UserData».</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Continuous_Tooltip</source>
        <translation>Imposta Guadagno automatico su «Continuous».</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Off_Tooltip</source>
        <translation>Imposta Guadagno automatico su «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Once_Tooltip</source>
        <translation>Imposta Guadagno automatico su «Once».</translation>
    </message>
    <message>
        <source>EnumEntry_GainSelector_All_Tooltip</source>
        <translation>Imposta Selettore guadagno su «All».</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Disabled_Tooltip</source>
        <translation>Imposta Stato IEEE 1588 su «Disabled».</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Master_Tooltip</source>
        <translation>Imposta Stato IEEE 1588 su «Master».</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Slave_Tooltip</source>
        <translation>Imposta Stato IEEE 1588 su «Slave».</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossless_Tooltip</source>
        <translation>Imposta Modalità di compressione su «Lossless».</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossy_Tooltip</source>
        <translation>Imposta Modalità di compressione su «Lossy».</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Off_Tooltip</source>
        <translation>Imposta Modalità di compressione su «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_LUTSelector_Luminance_Tooltip</source>
        <translation>Imposta Selettore LUT su «Luminance».</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Daylight5000K_Tooltip</source>
        <translation>Imposta Preimpostazione sorgente luminosa su «Daylight5000K».</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Off_Tooltip</source>
        <translation>Imposta Preimpostazione sorgente luminosa su «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BGR8_Tooltip</source>
        <translation>Imposta Formato pixel su «BGR8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerBG10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10p_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerBG10p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12Packed_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerBG12Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerBG12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12p_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerBG12p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG16_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerBG16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG8_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerBG8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerGB10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10p_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerGB10p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12Packed_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerGB12Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerGB12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12p_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerGB12p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB16_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerGB16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB8_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerGB8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerGR10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10p_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerGR10p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12Packed_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerGR12Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerGR12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12p_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerGR12p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR16_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerGR16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR8_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerGR8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerRG10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10p_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerRG10p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12Packed_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerRG12Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerRG12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12p_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerRG12p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG16_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerRG16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG8_Tooltip</source>
        <translation>Imposta Formato pixel su «BayerRG8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10Packed_Tooltip</source>
        <translation>Imposta Formato pixel su «Mono10Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10_Tooltip</source>
        <translation>Imposta Formato pixel su «Mono10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10p_Tooltip</source>
        <translation>Imposta Formato pixel su «Mono10p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12Packed_Tooltip</source>
        <translation>Imposta Formato pixel su «Mono12Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12_Tooltip</source>
        <translation>Imposta Formato pixel su «Mono12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12p_Tooltip</source>
        <translation>Imposta Formato pixel su «Mono12p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono16_Tooltip</source>
        <translation>Imposta Formato pixel su «Mono16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono8_Tooltip</source>
        <translation>Imposta Formato pixel su «Mono8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_RGB8_Tooltip</source>
        <translation>Imposta Formato pixel su «RGB8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YCbCr422_8_Tooltip</source>
        <translation>Imposta Formato pixel su «YCbCr422_8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_Tooltip</source>
        <translation>Imposta Formato pixel su «YUV422_8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_UYVY_Tooltip</source>
        <translation>Imposta Formato pixel su «YUV422_8_UYVY».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp10_Tooltip</source>
        <translation>Imposta Dimensione pixel su «Bpp10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp12_Tooltip</source>
        <translation>Imposta Dimensione pixel su «Bpp12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp16_Tooltip</source>
        <translation>Imposta Dimensione pixel su «Bpp16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp24_Tooltip</source>
        <translation>Imposta Dimensione pixel su «Bpp24».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp8_Tooltip</source>
        <translation>Imposta Dimensione pixel su «Bpp8».</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Disabled_Tooltip</source>
        <translation>Imposta Stato PTP su «Disabled».</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Master_Tooltip</source>
        <translation>Imposta Stato PTP su «Master».</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Slave_Tooltip</source>
        <translation>Imposta Stato PTP su «Slave».</translation>
    </message>
    <message>
        <source>EnumEntry_ServiceBoardIdSelector_Unknown_Tooltip</source>
        <translation>Imposta Selettore scheda su «Unknown».</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_Off_Tooltip</source>
        <translation>Imposta Modalità di correzione su «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_On_Tooltip</source>
        <translation>Imposta Modalità di correzione su «On».</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Off_Tooltip</source>
        <translation>Imposta Immagine di prova su «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage1_Tooltip</source>
        <translation>Imposta Immagine di prova su «Testimage1».</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage2_Tooltip</source>
        <translation>Imposta Immagine di prova su «Testimage2».</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Off_Tooltip</source>
        <translation>Imposta Schema di prova su «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage1_Tooltip</source>
        <translation>Imposta Schema di prova su «Testimage1».</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage2_Tooltip</source>
        <translation>Imposta Schema di prova su «Testimage2».</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage3_Tooltip</source>
        <translation>Imposta Schema di prova su «Testimage3».</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Off_Tooltip</source>
        <translation>Imposta Gamma tonale automatica su «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Once_Tooltip</source>
        <translation>Imposta Gamma tonale automatica su «Once».</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_Off_Tooltip</source>
        <translation>Imposta Gamma tonale su «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_On_Tooltip</source>
        <translation>Imposta Gamma tonale su «On».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_Off_Tooltip</source>
        <translation>Imposta Modalità trigger su «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_On_Tooltip</source>
        <translation>Imposta Modalità trigger su «On».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSelector_FrameBurstStart_Tooltip</source>
        <translation>Imposta Selettore trigger su «FrameBurstStart».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSelector_FrameStart_Tooltip</source>
        <translation>Imposta Selettore trigger su «FrameStart».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Action1_Tooltip</source>
        <translation>Imposta Sorgente trigger su «Action1».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Line1_Tooltip</source>
        <translation>Imposta Sorgente trigger su «Line1».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Software_Tooltip</source>
        <translation>Imposta Sorgente trigger su «Software».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_Default_Tooltip</source>
        <translation>Imposta Set predefinito su «Default».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet1_Tooltip</source>
        <translation>Imposta Set predefinito su «User Set 1».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet2_Tooltip</source>
        <translation>Imposta Set predefinito su «User Set 2».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet3_Tooltip</source>
        <translation>Imposta Set predefinito su «User Set 3».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_Default_Tooltip</source>
        <translation>Imposta Selettore set utente su «Default».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet1_Tooltip</source>
        <translation>Imposta Selettore set utente su «User Set 1».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet2_Tooltip</source>
        <translation>Imposta Selettore set utente su «User Set 2».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet3_Tooltip</source>
        <translation>Imposta Selettore set utente su «User Set 3».</translation>
    </message>
    <message>
        <source>EnumEntry_VdkColorSpace_Off_Tooltip</source>
        <translation>Imposta Spazio colore su «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_VdkColorSpace_sRgb_Tooltip</source>
        <translation>Imposta Spazio colore su «sRgb».</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_Linear_Tooltip</source>
        <translation>Imposta Modalità contrasto su «Linear».</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_SCurve_Tooltip</source>
        <translation>Imposta Modalità contrasto su «SCurve».</translation>
    </message>
    <message>
        <source>ExposureAuto_Description</source>
        <translation>Scelta tra valori; quali, dipende dalla telecamera.</translation>
    </message>
    <message>
        <source>ExposureAuto_DisplayName</source>
        <translation>Esposizione automatica</translation>
    </message>
    <message>
        <source>ExposureAuto_Tooltip</source>
        <translation>Regola il tempo di esposizione verso la luminosità obiettivo, una volta o di continuo.</translation>
    </message>
    <message>
        <source>ExposureTime_Description</source>
        <translation>Valore in virgola mobile (in µs).</translation>
    </message>
    <message>
        <source>ExposureTime_DisplayName</source>
        <translation>Tempo di esposizione</translation>
    </message>
    <message>
        <source>ExposureTime_Tooltip</source>
        <translation>Tempo in cui i pixel raccolgono luce; tempi lunghi schiariscono l'immagine.</translation>
    </message>
    <message>
        <source>FileAccessBuffer_Description</source>
        <translation>Blocco di byte grezzi letto o scritto per intero.</translation>
    </message>
    <message>
        <source>FileAccessBuffer_DisplayName</source>
        <translation>Buffer di accesso</translation>
    </message>
    <message>
        <source>FileAccessBuffer_Tooltip</source>
        <translation>Buffer attraverso cui passano i dati di ogni lettura e scrittura.</translation>
    </message>
    <message>
        <source>FileAccessControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>FileAccessControl_DisplayName</source>
        <translation>Accesso ai file</translation>
    </message>
    <message>
        <source>FileAccessControl_Tooltip</source>
        <translation>Lettura e scrittura dei file conservati dalla telecamera.</translation>
    </message>
    <message>
        <source>FileAccessLength_Description</source>
        <translation>Numero intero da {min} a {max} (in B), a passi di {inc}.</translation>
    </message>
    <message>
        <source>FileAccessLength_DisplayName</source>
        <translation>Lunghezza di accesso</translation>
    </message>
    <message>
        <source>FileAccessLength_Tooltip</source>
        <translation>Numero di byte della prossima lettura o scrittura.</translation>
    </message>
    <message>
        <source>FileAccessOffset_Description</source>
        <translation>Numero intero da {min} a {max} (in B), a passi di {inc}.</translation>
    </message>
    <message>
        <source>FileAccessOffset_DisplayName</source>
        <translation>Offset di accesso</translation>
    </message>
    <message>
        <source>FileAccessOffset_Tooltip</source>
        <translation>Posizione nel file dove inizia la prossima lettura o scrittura.</translation>
    </message>
    <message>
        <source>FileOpenMode_Description</source>
        <translation>Scelta tra: Read, Write, ReadWrite.</translation>
    </message>
    <message>
        <source>FileOpenMode_DisplayName</source>
        <translation>Modalità di apertura</translation>
    </message>
    <message>
        <source>FileOpenMode_Tooltip</source>
        <translation>Se il file viene aperto in lettura o in scrittura.</translation>
    </message>
    <message>
        <source>FileOperationExecute_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>FileOperationExecute_DisplayName</source>
        <translation>Esegui operazione</translation>
    </message>
    <message>
        <source>FileOperationExecute_Tooltip</source>
        <translation>Esegue l'operazione scelta sul file scelto.</translation>
    </message>
    <message>
        <source>FileOperationResult_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>FileOperationResult_DisplayName</source>
        <translation>Risultato dell'operazione</translation>
    </message>
    <message>
        <source>FileOperationResult_Tooltip</source>
        <translation>Numero di byte letti o scritti dall'ultima operazione.</translation>
    </message>
    <message>
        <source>FileOperationSelector_Description</source>
        <translation>Scelta tra: Open, Close, Read, Write, Delete.</translation>
    </message>
    <message>
        <source>FileOperationSelector_DisplayName</source>
        <translation>Operazione su file</translation>
    </message>
    <message>
        <source>FileOperationSelector_Tooltip</source>
        <translation>Operazione eseguita da FileOperationExecute: apri, leggi, scrivi, chiudi o elimina.</translation>
    </message>
    <message>
        <source>FileOperationStatus_Description</source>
        <translation>Scelta tra: Success, Failure. Sola lettura.</translation>
    </message>
    <message>
        <source>FileOperationStatus_DisplayName</source>
        <translation>Stato dell'operazione</translation>
    </message>
    <message>
        <source>FileOperationStatus_Tooltip</source>
        <translation>Esito dell'ultima operazione: riuscita o errore.</translation>
    </message>
    <message>
        <source>FileSelector_Description</source>
        <translation>Scelta tra: UserData, Shadefix, Firmware.</translation>
    </message>
    <message>
        <source>FileSelector_DisplayName</source>
        <translation>Selettore file</translation>
    </message>
    <message>
        <source>FileSelector_Tooltip</source>
        <translation>File della telecamera su cui agiscono le operazioni.</translation>
    </message>
    <message>
        <source>FileSize_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>FileSize_DisplayName</source>
        <translation>Dimensione del file</translation>
    </message>
    <message>
        <source>FileSize_Tooltip</source>
        <translation>Dimensione del file scelto in byte.</translation>
    </message>
    <message>
        <source>GainAuto_Description</source>
        <translation>Scelta tra valori; quali, dipende dalla telecamera.</translation>
    </message>
    <message>
        <source>GainAuto_DisplayName</source>
        <translation>Guadagno automatico</translation>
    </message>
    <message>
        <source>GainAuto_Tooltip</source>
        <translation>Aggiunge guadagno quando l'esposizione da sola non raggiunge la luminosità obiettivo.</translation>
    </message>
    <message>
        <source>GainSelector_Description</source>
        <translation>Scelta tra: All.</translation>
    </message>
    <message>
        <source>GainSelector_DisplayName</source>
        <translation>Selettore guadagno</translation>
    </message>
    <message>
        <source>GainSelector_Tooltip</source>
        <translation>Sceglie il guadagno impostato da Gain.</translation>
    </message>
    <message>
        <source>Gain_Description</source>
        <translation>Valore in virgola mobile (in dB).</translation>
    </message>
    <message>
        <source>Gain_DisplayName</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Gain_Tooltip</source>
        <translation>Amplifica il segnale; valori alti schiariscono l'immagine e aumentano il rumore.</translation>
    </message>
    <message>
        <source>Gamma_Description</source>
        <translation>Valore in virgola mobile.</translation>
    </message>
    <message>
        <source>Gamma_DisplayName</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>Curva la risposta di luminosità: sotto 1 schiarisce i toni medi, sopra 1 li scurisce.</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_Description</source>
        <translation>Numero intero da {min} a {max} (in ms), a passi di {inc}.</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_DisplayName</source>
        <translation>Timeout heartbeat</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_Tooltip</source>
        <translation>Tempo senza messaggi dopo cui la telecamera rilascia il controllo.</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_DisplayName</source>
        <translation>Blocca dati IEEE 1588</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_Tooltip</source>
        <translation>Vecchio nome: fissa stato e scostamento dell'orologio PTP.</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_Description</source>
        <translation>Scelta tra: Disabled, Master, Slave. Sola lettura.</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_DisplayName</source>
        <translation>Stato IEEE 1588</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_Tooltip</source>
        <translation>Vecchio nome dello stato PTP fissato.</translation>
    </message>
    <message>
        <source>GevIEEE1588_Description</source>
        <translation>Interruttore: selezionato significa attivo, deselezionato disattivo.</translation>
    </message>
    <message>
        <source>GevIEEE1588_DisplayName</source>
        <translation>IEEE 1588</translation>
    </message>
    <message>
        <source>GevIEEE1588_Tooltip</source>
        <translation>Vecchio nome dell'interruttore PTP: allinea l'orologio tramite PTP.</translation>
    </message>
    <message>
        <source>GevSCFTD_Description</source>
        <translation>Numero intero da {min} a {max} (in ticks), a passi di {inc}.</translation>
    </message>
    <message>
        <source>GevSCFTD_DisplayName</source>
        <translation>Ritardo di trasmissione</translation>
    </message>
    <message>
        <source>GevSCFTD_Tooltip</source>
        <translation>Attesa tra acquisizione e invio di un fotogramma; scagliona più telecamere.</translation>
    </message>
    <message>
        <source>GevSCPD_Description</source>
        <translation>Numero intero da {min} a {max} (in ticks), a passi di {inc}.</translation>
    </message>
    <message>
        <source>GevSCPD_DisplayName</source>
        <translation>Ritardo tra pacchetti</translation>
    </message>
    <message>
        <source>GevSCPD_Tooltip</source>
        <translation>Pausa tra due pacchetti del flusso; ripartisce la banda tra le telecamere.</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_Description</source>
        <translation>Numero intero da {min} a {max} (in B), a passi di {inc}.</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_DisplayName</source>
        <translation>Dimensione pacchetto</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_Tooltip</source>
        <translation>Byte di un pacchetto del flusso con intestazioni IP e UDP; pacchetti grandi fanno risparmiare calcolo.</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_DisplayName</source>
        <translation>Blocca marca temporale (GigE)</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_Tooltip</source>
        <translation>Vecchio nome: fissa il valore dell'orologio.</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_Description</source>
        <translation>Numero intero da {min} a {max} (in Hz), a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_DisplayName</source>
        <translation>Frequenza marca temporale</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_Tooltip</source>
        <translation>Impulsi dell'orologio della telecamera al secondo.</translation>
    </message>
    <message>
        <source>GevTimestampValue_Description</source>
        <translation>Numero intero da {min} a {max} (in ticks), a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>GevTimestampValue_DisplayName</source>
        <translation>Valore marca temporale (GigE)</translation>
    </message>
    <message>
        <source>GevTimestampValue_Tooltip</source>
        <translation>Vecchio nome del valore di orologio fissato.</translation>
    </message>
    <message>
        <source>HeightMax_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>HeightMax_DisplayName</source>
        <translation>Altezza massima</translation>
    </message>
    <message>
        <source>HeightMax_Tooltip</source>
        <translation>Massima altezza consentita dall'offset attuale.</translation>
    </message>
    <message>
        <source>Height_Description</source>
        <translation>Valore intero.</translation>
    </message>
    <message>
        <source>Height_DisplayName</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Height_Tooltip</source>
        <translation>Altezza dell'immagine fornita; con OffsetY sceglie le righe lette.</translation>
    </message>
    <message>
        <source>ImageCompressionControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>ImageCompressionControl_DisplayName</source>
        <translation>Compressione immagine</translation>
    </message>
    <message>
        <source>ImageCompressionControl_Tooltip</source>
        <translation>Compressione delle immagini in uscita dalla telecamera.</translation>
    </message>
    <message>
        <source>ImageCompressionMode_Description</source>
        <translation>Scelta tra: Off, Lossless, Lossy.</translation>
    </message>
    <message>
        <source>ImageCompressionMode_DisplayName</source>
        <translation>Modalità di compressione</translation>
    </message>
    <message>
        <source>ImageCompressionMode_Tooltip</source>
        <translation>Tipo di compressione; il visualizzatore decomprime le immagini prima di mostrarle.</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_Description</source>
        <translation>Valore in virgola mobile da {min} a {max} (in %).</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_DisplayName</source>
        <translation>Rapporto di compressione</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_Tooltip</source>
        <translation>Dimensione compressa massima in percentuale dell'immagine; oltre si invia non compressa.</translation>
    </message>
    <message>
        <source>ImageFormatControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>ImageFormatControl_DisplayName</source>
        <translation>Formato immagine</translation>
    </message>
    <message>
        <source>ImageFormatControl_Tooltip</source>
        <translation>Dimensioni, posizione e formato pixel dell'immagine.</translation>
    </message>
    <message>
        <source>ImageProcessingControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>ImageProcessingControl_DisplayName</source>
        <translation>Elaborazione immagine</translation>
    </message>
    <message>
        <source>ImageProcessingControl_Tooltip</source>
        <translation>Impostazioni del processore d'immagine del modulo.</translation>
    </message>
    <message>
        <source>LUTEnable_Description</source>
        <translation>Interruttore: selezionato significa attivo, deselezionato disattivo.</translation>
    </message>
    <message>
        <source>LUTEnable_DisplayName</source>
        <translation>Abilita LUT</translation>
    </message>
    <message>
        <source>LUTEnable_Tooltip</source>
        <translation>Applica la tabella di luminanza (emulazione: una curva di contrasto).</translation>
    </message>
    <message>
        <source>LUTSelector_Description</source>
        <translation>Scelta tra: Luminance.</translation>
    </message>
    <message>
        <source>LUTSelector_DisplayName</source>
        <translation>Selettore LUT</translation>
    </message>
    <message>
        <source>LUTSelector_Tooltip</source>
        <translation>Sceglie la tabella di conversione a cui si applicano le impostazioni LUT.</translation>
    </message>
    <message>
        <source>LightSourcePreset_Description</source>
        <translation>Scelta tra: Off, Daylight5000K.</translation>
    </message>
    <message>
        <source>LightSourcePreset_DisplayName</source>
        <translation>Preimpostazione sorgente luminosa</translation>
    </message>
    <message>
        <source>LightSourcePreset_Tooltip</source>
        <translation>Correzione colore per una sorgente nota, come luce diurna a 5000 K.</translation>
    </message>
    <message>
        <source>OffsetX_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>OffsetX_DisplayName</source>
        <translation>Offset X</translation>
    </message>
    <message>
        <source>OffsetX_Tooltip</source>
        <translation>Prima colonna del sensore letta, contata da sinistra.</translation>
    </message>
    <message>
        <source>OffsetY_Description</source>
        <translation>Valore intero.</translation>
    </message>
    <message>
        <source>OffsetY_DisplayName</source>
        <translation>Offset Y</translation>
    </message>
    <message>
        <source>OffsetY_Tooltip</source>
        <translation>Prima riga del sensore letta, contata dall'alto.</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_DisplayName</source>
        <translation>Emulazione ottica</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_Tooltip</source>
        <translation>Emulazione: scena, caduta ai bordi e fuoco dell'ottica emulata.</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>Valore intero. Sola lettura.</translation>
    </message>
    <message>
        <source>PayloadSize_DisplayName</source>
        <translation>Dimensione del payload</translation>
    </message>
    <message>
        <source>PayloadSize_Tooltip</source>
        <translation>Byte di un buffer per un'immagine con le impostazioni attuali.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_DisplayName</source>
        <translation>Valore massimo pixel</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_Tooltip</source>
        <translation>Valore più alto che un pixel può assumere nel formato scelto.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_DisplayName</source>
        <translation>Valore minimo pixel</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_Tooltip</source>
        <translation>Valore più basso che un pixel può assumere nel formato scelto.</translation>
    </message>
    <message>
        <source>PixelFormat_Description</source>
        <translation>Scelta tra valori; quali, dipende dalla telecamera.</translation>
    </message>
    <message>
        <source>PixelFormat_DisplayName</source>
        <translation>Formato pixel</translation>
    </message>
    <message>
        <source>PixelFormat_Tooltip</source>
        <translation>Struttura di ogni pixel dell'immagine fornita: colore, schema Bayer e profondità di bit.</translation>
    </message>
    <message>
        <source>PixelSize_Description</source>
        <translation>Scelta tra: Bpp8, Bpp10, Bpp12, Bpp16, Bpp24. Sola lettura.</translation>
    </message>
    <message>
        <source>PixelSize_DisplayName</source>
        <translation>Dimensione pixel</translation>
    </message>
    <message>
        <source>PixelSize_Tooltip</source>
        <translation>Bit per pixel nel formato pixel scelto.</translation>
    </message>
    <message>
        <source>PtpControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>PtpControl_DisplayName</source>
        <translation>Controllo PTP</translation>
    </message>
    <message>
        <source>PtpControl_Tooltip</source>
        <translation>Allineamento dell'orologio della telecamera a un orologio master di rete.</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_DisplayName</source>
        <translation>Blocca dati PTP</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_Tooltip</source>
        <translation>Fissa stato e scostamento dell'orologio PTP per poterli leggere.</translation>
    </message>
    <message>
        <source>PtpEnable_Description</source>
        <translation>Interruttore: selezionato significa attivo, deselezionato disattivo.</translation>
    </message>
    <message>
        <source>PtpEnable_DisplayName</source>
        <translation>Abilita PTP</translation>
    </message>
    <message>
        <source>PtpEnable_Tooltip</source>
        <translation>Allinea l'orologio della telecamera tramite PTP (emulato); serve ai comandi pianificati.</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_Description</source>
        <translation>Numero intero da {min} a {max} (in ns), a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_DisplayName</source>
        <translation>Scostamento PTP</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_Tooltip</source>
        <translation>Scostamento fissato dell'orologio della telecamera dal master.</translation>
    </message>
    <message>
        <source>PtpStatus_Description</source>
        <translation>Scelta tra: Disabled, Master, Slave. Sola lettura.</translation>
    </message>
    <message>
        <source>PtpStatus_DisplayName</source>
        <translation>Stato PTP</translation>
    </message>
    <message>
        <source>PtpStatus_Tooltip</source>
        <translation>Stato fissato dell'orologio PTP, ad esempio master o slave.</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Description</source>
        <translation>Valore in virgola mobile da {min} a {max}. Sola lettura.</translation>
    </message>
    <message>
        <source>ResultingFrameRate_DisplayName</source>
        <translation>Frequenza risultante</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Tooltip</source>
        <translation>Frequenza che risulta da esposizione, dimensioni e limite.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Radice</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Tutte le categorie della telecamera.</translation>
    </message>
    <message>
        <source>SensorHeight_Description</source>
        <translation>Valore intero. Sola lettura.</translation>
    </message>
    <message>
        <source>SensorHeight_DisplayName</source>
        <translation>Altezza sensore</translation>
    </message>
    <message>
        <source>SensorHeight_Tooltip</source>
        <translation>Numero di righe di pixel dell'intero sensore.</translation>
    </message>
    <message>
        <source>SensorWidth_Description</source>
        <translation>Valore intero. Sola lettura.</translation>
    </message>
    <message>
        <source>SensorWidth_DisplayName</source>
        <translation>Larghezza sensore</translation>
    </message>
    <message>
        <source>SensorWidth_Tooltip</source>
        <translation>Numero di colonne di pixel dell'intero sensore.</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_Description</source>
        <translation>Scelta tra: Unknown. Sola lettura.</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_DisplayName</source>
        <translation>Selettore scheda</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_Tooltip</source>
        <translation>Sceglie la scheda del modulo di cui leggere l'identificativo.</translation>
    </message>
    <message>
        <source>ShadefixControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>ShadefixControl_DisplayName</source>
        <translation>Correzione vignettatura</translation>
    </message>
    <message>
        <source>ShadefixControl_Tooltip</source>
        <translation>Correzione del calo di luminosità verso gli angoli.</translation>
    </message>
    <message>
        <source>ShadefixLoad_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>ShadefixLoad_DisplayName</source>
        <translation>Carica correzione</translation>
    </message>
    <message>
        <source>ShadefixLoad_Tooltip</source>
        <translation>Carica la tabella di correzione dal file della telecamera «Shadefix».</translation>
    </message>
    <message>
        <source>ShadefixMode_Description</source>
        <translation>Scelta tra: Off, On.</translation>
    </message>
    <message>
        <source>ShadefixMode_DisplayName</source>
        <translation>Modalità di correzione</translation>
    </message>
    <message>
        <source>ShadefixMode_Tooltip</source>
        <translation>Attivo applica a ogni immagine la tabella di correzione caricata.</translation>
    </message>
    <message>
        <source>TLParamsLocked_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>TLParamsLocked_DisplayName</source>
        <translation>Parametri di trasporto bloccati</translation>
    </message>
    <message>
        <source>TLParamsLocked_Tooltip</source>
        <translation>Blocca durante l'acquisizione le impostazioni da cui dipende il trasferimento.</translation>
    </message>
    <message>
        <source>Temp_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>Temp_DisplayName</source>
        <translation>Temporaneo</translation>
    </message>
    <message>
        <source>Temp_Tooltip</source>
        <translation>Valori ausiliari del modulo per uso interno.</translation>
    </message>
    <message>
        <source>TestImageSelector_Description</source>
        <translation>Scelta tra: Off, Testimage1, Testimage2.</translation>
    </message>
    <message>
        <source>TestImageSelector_DisplayName</source>
        <translation>Immagine di prova</translation>
    </message>
    <message>
        <source>TestImageSelector_Tooltip</source>
        <translation>Sceglie un'immagine di prova che la telecamera invia al posto di quella del sensore.</translation>
    </message>
    <message>
        <source>TestPattern_Description</source>
        <translation>Scelta tra: Off, Testimage1, Testimage2, Testimage3.</translation>
    </message>
    <message>
        <source>TestPattern_DisplayName</source>
        <translation>Schema di prova</translation>
    </message>
    <message>
        <source>TestPattern_Tooltip</source>
        <translation>Schema che il processore produce al posto dell'immagine del sensore.</translation>
    </message>
    <message>
        <source>TimestampControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>TimestampControl_DisplayName</source>
        <translation>Marca temporale</translation>
    </message>
    <message>
        <source>TimestampControl_Tooltip</source>
        <translation>Lettura dell'orologio della telecamera.</translation>
    </message>
    <message>
        <source>TimestampLatchValue_Description</source>
        <translation>Numero intero da {min} a {max} (in ticks), a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>TimestampLatchValue_DisplayName</source>
        <translation>Valore fissato</translation>
    </message>
    <message>
        <source>TimestampLatchValue_Tooltip</source>
        <translation>Valore dell'orologio all'ultimo blocco, in impulsi.</translation>
    </message>
    <message>
        <source>TimestampLatch_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>TimestampLatch_DisplayName</source>
        <translation>Blocca marca temporale</translation>
    </message>
    <message>
        <source>TimestampLatch_Tooltip</source>
        <translation>Fissa il valore attuale dell'orologio della telecamera.</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Description</source>
        <translation>Scelta tra: Off, Once.</translation>
    </message>
    <message>
        <source>TonalRangeAuto_DisplayName</source>
        <translation>Gamma tonale automatica</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Tooltip</source>
        <translation>Adatta una volta la gamma tonale all'immagine attuale.</translation>
    </message>
    <message>
        <source>TonalRangeEnable_Description</source>
        <translation>Scelta tra: Off, On.</translation>
    </message>
    <message>
        <source>TonalRangeEnable_DisplayName</source>
        <translation>Gamma tonale</translation>
    </message>
    <message>
        <source>TonalRangeEnable_Tooltip</source>
        <translation>Attiva o disattiva la regolazione della gamma tonale.</translation>
    </message>
    <message>
        <source>TransportLayerControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>TransportLayerControl_DisplayName</source>
        <translation>Livello di trasporto</translation>
    </message>
    <message>
        <source>TransportLayerControl_Tooltip</source>
        <translation>Impostazioni del collegamento tra telecamera e computer.</translation>
    </message>
    <message>
        <source>TriggerMode_Description</source>
        <translation>Scelta tra: Off, On.</translation>
    </message>
    <message>
        <source>TriggerMode_DisplayName</source>
        <translation>Modalità trigger</translation>
    </message>
    <message>
        <source>TriggerMode_Tooltip</source>
        <translation>Se attivo, ogni fotogramma parte solo con un trigger.</translation>
    </message>
    <message>
        <source>TriggerSelector_Description</source>
        <translation>Scelta tra valori; quali, dipende dalla telecamera.</translation>
    </message>
    <message>
        <source>TriggerSelector_DisplayName</source>
        <translation>Selettore trigger</translation>
    </message>
    <message>
        <source>TriggerSelector_Tooltip</source>
        <translation>Sceglie il trigger a cui si applicano le altre impostazioni.</translation>
    </message>
    <message>
        <source>TriggerSoftware_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>TriggerSoftware_DisplayName</source>
        <translation>Trigger software</translation>
    </message>
    <message>
        <source>TriggerSoftware_Tooltip</source>
        <translation>Attiva una volta il trigger scelto dal software.</translation>
    </message>
    <message>
        <source>TriggerSource_Description</source>
        <translation>Scelta tra valori; quali, dipende dalla telecamera.</translation>
    </message>
    <message>
        <source>TriggerSource_DisplayName</source>
        <translation>Sorgente trigger</translation>
    </message>
    <message>
        <source>TriggerSource_Tooltip</source>
        <translation>Segnale che attiva il trigger scelto.</translation>
    </message>
    <message>
        <source>UsbDeviceControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>UsbDeviceControl_DisplayName</source>
        <translation>Controllo dispositivo USB</translation>
    </message>
    <message>
        <source>UsbDeviceControl_Tooltip</source>
        <translation>Collegamento della telecamera USB al computer.</translation>
    </message>
    <message>
        <source>UserSetDefault_Description</source>
        <translation>Scelta tra: Default, User Set 1, User Set 2, User Set 3.</translation>
    </message>
    <message>
        <source>UserSetDefault_DisplayName</source>
        <translation>Set predefinito</translation>
    </message>
    <message>
        <source>UserSetDefault_Tooltip</source>
        <translation>Set che la telecamera carica all'accensione.</translation>
    </message>
    <message>
        <source>UserSetLoad_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>UserSetLoad_DisplayName</source>
        <translation>Carica set</translation>
    </message>
    <message>
        <source>UserSetLoad_Tooltip</source>
        <translation>Carica nella telecamera le impostazioni del set scelto.</translation>
    </message>
    <message>
        <source>UserSetSave_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>UserSetSave_DisplayName</source>
        <translation>Salva set</translation>
    </message>
    <message>
        <source>UserSetSave_Tooltip</source>
        <translation>Salva le impostazioni attuali nel set scelto.</translation>
    </message>
    <message>
        <source>UserSetSelector_Description</source>
        <translation>Scelta tra: Default, User Set 1, User Set 2, User Set 3.</translation>
    </message>
    <message>
        <source>UserSetSelector_DisplayName</source>
        <translation>Selettore set utente</translation>
    </message>
    <message>
        <source>UserSetSelector_Tooltip</source>
        <translation>Sceglie il set di impostazioni su cui agiscono carica e salva.</translation>
    </message>
    <message>
        <source>VdkBrightness_Description</source>
        <translation>Valore in virgola mobile da {min} a {max}.</translation>
    </message>
    <message>
        <source>VdkBrightness_DisplayName</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>VdkBrightness_Tooltip</source>
        <translation>Aumenta o riduce la luminosità dell'immagine nel processore.</translation>
    </message>
    <message>
        <source>VdkCenterX_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>VdkCenterX_DisplayName</source>
        <translation>Centra X</translation>
    </message>
    <message>
        <source>VdkCenterX_Tooltip</source>
        <translation>Imposta l'offset orizzontale per centrare l'immagine sul sensore.</translation>
    </message>
    <message>
        <source>VdkCenterY_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>VdkCenterY_DisplayName</source>
        <translation>Centra Y</translation>
    </message>
    <message>
        <source>VdkCenterY_Tooltip</source>
        <translation>Imposta l'offset verticale per centrare l'immagine sul sensore.</translation>
    </message>
    <message>
        <source>VdkColorSpace_Description</source>
        <translation>Scelta tra: Off, sRgb.</translation>
    </message>
    <message>
        <source>VdkColorSpace_DisplayName</source>
        <translation>Spazio colore</translation>
    </message>
    <message>
        <source>VdkColorSpace_Tooltip</source>
        <translation>Spazio colore in cui il processore converte i colori.</translation>
    </message>
    <message>
        <source>VdkContrastMode_Description</source>
        <translation>Scelta tra valori; quali, dipende dalla telecamera.</translation>
    </message>
    <message>
        <source>VdkContrastMode_DisplayName</source>
        <translation>Modalità contrasto</translation>
    </message>
    <message>
        <source>VdkContrastMode_Tooltip</source>
        <translation>Forma della curva di contrasto: lineare o a S.</translation>
    </message>
    <message>
        <source>VdkContrast_Description</source>
        <translation>Valore in virgola mobile da {min} a {max}.</translation>
    </message>
    <message>
        <source>VdkContrast_DisplayName</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>VdkContrast_Tooltip</source>
        <translation>Aumenta o riduce il contrasto dell'immagine nel processore.</translation>
    </message>
    <message>
        <source>VdkScalingEnable_Description</source>
        <translation>Interruttore: selezionato significa attivo, deselezionato disattivo.</translation>
    </message>
    <message>
        <source>VdkScalingEnable_DisplayName</source>
        <translation>Scalatura</translation>
    </message>
    <message>
        <source>VdkScalingEnable_Tooltip</source>
        <translation>Riduce l'intera immagine del sensore alle dimensioni impostate invece di ritagliarla.</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_Description</source>
        <translation>Valore in virgola mobile da {min} a {max}.</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_DisplayName</source>
        <translation>Miglioramento nitidezza</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_Tooltip</source>
        <translation>Intensità con cui il processore accentua i bordi.</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_DisplayName</source>
        <translation>Rapporto di bilanciamento (grezzo)</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_Tooltip</source>
        <translation>Fattore del canale scelto in unità di 1/4096, come lo memorizza il processore.</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_DisplayName</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_Tooltip</source>
        <translation>Impostazioni che rendono il bianco neutro.</translation>
    </message>
    <message>
        <source>WidthMax_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>WidthMax_DisplayName</source>
        <translation>Larghezza massima</translation>
    </message>
    <message>
        <source>WidthMax_Tooltip</source>
        <translation>Massima larghezza consentita dall'offset attuale.</translation>
    </message>
    <message>
        <source>Width_Description</source>
        <translation>Valore intero.</translation>
    </message>
    <message>
        <source>Width_DisplayName</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Width_Tooltip</source>
        <translation>Larghezza dell'immagine fornita; con OffsetX sceglie le colonne lette.</translation>
    </message>
    <message>
        <source>ZeltoCppEnumType</source>
        <translation>Tipo enumerativo C++</translation>
    </message>
    <message>
        <source>ZeltoCppEnumValue</source>
        <translation>Valore enumerativo C++</translation>
    </message>
    <message>
        <source>ZeltoCppSampleCode</source>
        <translation>Codice di esempio C++</translation>
    </message>
    <message>
        <source>ZeltoGetHelp</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>ZeltoInterfaceType</source>
        <translation>Tipo di interfaccia</translation>
    </message>
    <message>
        <source>ZeltoNodeName</source>
        <translation>Nome del nodo</translation>
    </message>
    <message>
        <source>ZeltoPossibleValues</source>
        <translation>Valori possibili</translation>
    </message>
    <message>
        <source>ZeltoSymbolicName</source>
        <translation>Nome simbolico</translation>
    </message>
</context>
<context>
    <name>HostTransportLayer</name>
    <message>
        <source>CommandDuplicationEnable_Description</source>
        <translation>Interruttore: selezionato significa attivo, deselezionato disattivo.</translation>
    </message>
    <message>
        <source>CommandDuplicationEnable_DisplayName</source>
        <translation>Duplica comandi</translation>
    </message>
    <message>
        <source>CommandDuplicationEnable_Tooltip</source>
        <translation>Invia due volte ogni richiesta di scrittura, per collegamenti con perdite.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Description</source>
        <translation>Scelta tra: Unknown, ReadWrite, ReadOnly, NoAccess, Busy, OpenReadWrite, OpenReadOnly. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_DisplayName</source>
        <translation>Stato di accesso</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Tooltip</source>
        <translation>Se il dispositivo è libero o aperto da questa o da un'altra applicazione.</translation>
    </message>
    <message>
        <source>DeviceControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>DeviceControl_DisplayName</source>
        <translation>Controllo dispositivo</translation>
    </message>
    <message>
        <source>DeviceControl_Tooltip</source>
        <translation>Identità della telecamera e suo ripristino.</translation>
    </message>
    <message>
        <source>DeviceDisplayName_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceDisplayName_DisplayName</source>
        <translation>Nome visualizzato del dispositivo</translation>
    </message>
    <message>
        <source>DeviceDisplayName_Tooltip</source>
        <translation>Nome con cui viene mostrato il dispositivo.</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_Description</source>
        <translation>Scelta tra: Legacy, Standard.</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_DisplayName</source>
        <translation>Gestione ordine dei byte</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_Tooltip</source>
        <translation>Come il producer gestisce l'ordine dei byte dei registri.</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceID_DisplayName</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>DeviceID_Tooltip</source>
        <translation>Identificativo con cui il livello di trasporto elenca il dispositivo.</translation>
    </message>
    <message>
        <source>DeviceInformation_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>DeviceInformation_DisplayName</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>DeviceInformation_Tooltip</source>
        <translation>Dati con cui il livello di trasporto conosce il dispositivo.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_DisplayName</source>
        <translation>Informazioni del produttore</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Tooltip</source>
        <translation>Dati aggiuntivi del produttore sul dispositivo.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Nome del modello</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Modello della telecamera; i collegamenti alla documentazione dipendono da esso.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Numero di serie che distingue questa telecamera dalle altre.</translation>
    </message>
    <message>
        <source>DeviceTLType_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceTLType_DisplayName</source>
        <translation>Tipo di livello di trasporto</translation>
    </message>
    <message>
        <source>DeviceTLType_Tooltip</source>
        <translation>Tipo di collegamento con cui si raggiunge il dispositivo, come GigE Vision o USB3 Vision.</translation>
    </message>
    <message>
        <source>DeviceType_Description</source>
        <translation>Scelta tra: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceType_DisplayName</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>DeviceType_Tooltip</source>
        <translation>Tipo di collegamento con cui il producer raggiunge il dispositivo.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Nome del produttore</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Nome del produttore come lo riporta la telecamera.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Busy_Tooltip</source>
        <translation>Imposta Stato di accesso su «Busy».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_NoAccess_Tooltip</source>
        <translation>Imposta Stato di accesso su «NoAccess».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadOnly_Tooltip</source>
        <translation>Imposta Stato di accesso su «OpenReadOnly».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadWrite_Tooltip</source>
        <translation>Imposta Stato di accesso su «OpenReadWrite».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadOnly_Tooltip</source>
        <translation>Imposta Stato di accesso su «ReadOnly».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadWrite_Tooltip</source>
        <translation>Imposta Stato di accesso su «ReadWrite».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Unknown_Tooltip</source>
        <translation>Imposta Stato di accesso su «Unknown».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceEndianessMechanism_Legacy_Tooltip</source>
        <translation>Imposta Gestione ordine dei byte su «Legacy».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceEndianessMechanism_Standard_Tooltip</source>
        <translation>Imposta Gestione ordine dei byte su «Standard».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CameraLinkHS_Tooltip</source>
        <translation>Imposta Tipo di dispositivo su «CameraLinkHS».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CameraLink_Tooltip</source>
        <translation>Imposta Tipo di dispositivo su «CameraLink».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CoaXPress_Tooltip</source>
        <translation>Imposta Tipo di dispositivo su «CoaXPress».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_Custom_Tooltip</source>
        <translation>Imposta Tipo di dispositivo su «Custom».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_GigEVision_Tooltip</source>
        <translation>Imposta Tipo di dispositivo su «GigEVision».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_USB3Vision_Tooltip</source>
        <translation>Imposta Tipo di dispositivo su «USB3Vision».</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_Off_Tooltip</source>
        <translation>Imposta Notifica evento su «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_On_Tooltip</source>
        <translation>Imposta Notifica evento su «On».</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_Once_Tooltip</source>
        <translation>Imposta Notifica evento su «Once».</translation>
    </message>
    <message>
        <source>EnumEntry_EventSelector_DeviceLost_Tooltip</source>
        <translation>Imposta Selettore evento su «DeviceLost».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CameraLinkHS_Tooltip</source>
        <translation>Imposta Tipo di producer su «CameraLinkHS».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CameraLink_Tooltip</source>
        <translation>Imposta Tipo di producer su «CameraLink».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CoaXPress_Tooltip</source>
        <translation>Imposta Tipo di producer su «CoaXPress».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_Custom_Tooltip</source>
        <translation>Imposta Tipo di producer su «Custom».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_GigEVision_Tooltip</source>
        <translation>Imposta Tipo di producer su «GigEVision».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_Mixed_Tooltip</source>
        <translation>Imposta Tipo di producer su «Mixed».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_USB3Vision_Tooltip</source>
        <translation>Imposta Tipo di producer su «USB3Vision».</translation>
    </message>
    <message>
        <source>EventControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>EventControl_DisplayName</source>
        <translation>Controllo eventi</translation>
    </message>
    <message>
        <source>EventControl_Tooltip</source>
        <translation>Quali eventi segnala il producer.</translation>
    </message>
    <message>
        <source>EventDeviceLost_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>EventDeviceLost_DisplayName</source>
        <translation>Evento dispositivo perso</translation>
    </message>
    <message>
        <source>EventDeviceLost_Tooltip</source>
        <translation>Identificativo dell'evento che segnala la perdita del dispositivo.</translation>
    </message>
    <message>
        <source>EventNotification_Description</source>
        <translation>Scelta tra: Off, On, Once.</translation>
    </message>
    <message>
        <source>EventNotification_DisplayName</source>
        <translation>Notifica evento</translation>
    </message>
    <message>
        <source>EventNotification_Tooltip</source>
        <translation>Attiva o disattiva la notifica dell'evento scelto.</translation>
    </message>
    <message>
        <source>EventSelector_Description</source>
        <translation>Scelta tra: DeviceLost.</translation>
    </message>
    <message>
        <source>EventSelector_DisplayName</source>
        <translation>Selettore evento</translation>
    </message>
    <message>
        <source>EventSelector_Tooltip</source>
        <translation>Sceglie l'evento di cui impostare la notifica.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_DisplayName</source>
        <translation>Versione principale convenzione GenTL</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_Tooltip</source>
        <translation>Versione principale della convenzione sui nomi del producer.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_DisplayName</source>
        <translation>Versione secondaria convenzione GenTL</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_Tooltip</source>
        <translation>Versione secondaria della convenzione sui nomi del producer.</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_DisplayName</source>
        <translation>Versione principale GenTL</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_Tooltip</source>
        <translation>Versione principale dell'interfaccia producer offerta.</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_DisplayName</source>
        <translation>Versione secondaria GenTL</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_Tooltip</source>
        <translation>Versione secondaria dell'interfaccia producer.</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_Description</source>
        <translation>Numero intero da {min} a {max} (in ms), a passi di {inc}.</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_DisplayName</source>
        <translation>Timeout heartbeat</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_Tooltip</source>
        <translation>Tempo dopo cui la telecamera abbandona un'applicazione che non dà segni di vita.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_DisplayName</source>
        <translation>Nome visualizzato dell'interfaccia</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Tooltip</source>
        <translation>Nome con cui viene mostrata l'interfaccia.</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_DisplayName</source>
        <translation>Elenco interfacce</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_Tooltip</source>
        <translation>Le interfacce note al producer.</translation>
    </message>
    <message>
        <source>InterfaceID_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>InterfaceID_DisplayName</source>
        <translation>ID interfaccia</translation>
    </message>
    <message>
        <source>InterfaceID_Tooltip</source>
        <translation>Identificativo dell'interfaccia, univoco nel producer.</translation>
    </message>
    <message>
        <source>InterfaceSelector_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>InterfaceSelector_DisplayName</source>
        <translation>Selettore interfaccia</translation>
    </message>
    <message>
        <source>InterfaceSelector_Tooltip</source>
        <translation>Sceglie l'interfaccia di cui mostrare i dati.</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_DisplayName</source>
        <translation>Aggiorna elenco interfacce</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_Tooltip</source>
        <translation>Cerca di nuovo le interfacce e rinnova l'elenco.</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_DisplayName</source>
        <translation>Tentativi di lettura</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_Tooltip</source>
        <translation>Quante volte si reinvia una lettura dopo il timeout.</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_DisplayName</source>
        <translation>Tentativi di scrittura</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_Tooltip</source>
        <translation>Quante volte si reinvia una scrittura dopo il timeout.</translation>
    </message>
    <message>
        <source>ReadTimeout_Description</source>
        <translation>Numero intero da {min} a {max} (in ms), a passi di {inc}.</translation>
    </message>
    <message>
        <source>ReadTimeout_DisplayName</source>
        <translation>Timeout di lettura</translation>
    </message>
    <message>
        <source>ReadTimeout_Tooltip</source>
        <translation>Attesa della conferma di una richiesta di lettura.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Radice</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Tutte le categorie della telecamera.</translation>
    </message>
    <message>
        <source>StreamEnumeration_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>StreamEnumeration_DisplayName</source>
        <translation>Elenco flussi</translation>
    </message>
    <message>
        <source>StreamEnumeration_Tooltip</source>
        <translation>I flussi di immagini offerti dal dispositivo.</translation>
    </message>
    <message>
        <source>StreamID_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>StreamID_DisplayName</source>
        <translation>ID flusso</translation>
    </message>
    <message>
        <source>StreamID_Tooltip</source>
        <translation>Identificativo del flusso, univoco per questo dispositivo.</translation>
    </message>
    <message>
        <source>StreamSelector_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>StreamSelector_DisplayName</source>
        <translation>Selettore flusso</translation>
    </message>
    <message>
        <source>StreamSelector_Tooltip</source>
        <translation>Sceglie il flusso di cui mostrare i dati.</translation>
    </message>
    <message>
        <source>SystemInformation_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>SystemInformation_DisplayName</source>
        <translation>Informazioni di sistema</translation>
    </message>
    <message>
        <source>SystemInformation_Tooltip</source>
        <translation>Dati del producer caricato.</translation>
    </message>
    <message>
        <source>TLDisplayName_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>TLDisplayName_DisplayName</source>
        <translation>Nome visualizzato del producer</translation>
    </message>
    <message>
        <source>TLDisplayName_Tooltip</source>
        <translation>Nome con cui viene mostrato il producer.</translation>
    </message>
    <message>
        <source>TLFileName_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>TLFileName_DisplayName</source>
        <translation>Nome file del producer</translation>
    </message>
    <message>
        <source>TLFileName_Tooltip</source>
        <translation>Nome del file della libreria producer caricata.</translation>
    </message>
    <message>
        <source>TLID_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>TLID_DisplayName</source>
        <translation>ID producer</translation>
    </message>
    <message>
        <source>TLID_Tooltip</source>
        <translation>Identificativo univoco del producer.</translation>
    </message>
    <message>
        <source>TLModelName_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>TLModelName_DisplayName</source>
        <translation>Modello del producer</translation>
    </message>
    <message>
        <source>TLModelName_Tooltip</source>
        <translation>Nome che distingue questo tipo di producer dagli altri.</translation>
    </message>
    <message>
        <source>TLPath_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>TLPath_DisplayName</source>
        <translation>Percorso del producer</translation>
    </message>
    <message>
        <source>TLPath_Tooltip</source>
        <translation>Percorso completo della libreria producer caricata.</translation>
    </message>
    <message>
        <source>TLType_Description</source>
        <translation>Scelta tra: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Mixed, Custom. Sola lettura.</translation>
    </message>
    <message>
        <source>TLType_DisplayName</source>
        <translation>Tipo di producer</translation>
    </message>
    <message>
        <source>TLType_Tooltip</source>
        <translation>Tipo di collegamento servito dal producer.</translation>
    </message>
    <message>
        <source>TLVendorName_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>TLVendorName_DisplayName</source>
        <translation>Produttore del producer</translation>
    </message>
    <message>
        <source>TLVendorName_Tooltip</source>
        <translation>Produttore del producer.</translation>
    </message>
    <message>
        <source>TLVersion_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>TLVersion_DisplayName</source>
        <translation>Versione del producer</translation>
    </message>
    <message>
        <source>TLVersion_Tooltip</source>
        <translation>Testo di versione del producer.</translation>
    </message>
    <message>
        <source>WriteTimeout_Description</source>
        <translation>Numero intero da {min} a {max} (in ms), a passi di {inc}.</translation>
    </message>
    <message>
        <source>WriteTimeout_DisplayName</source>
        <translation>Timeout di scrittura</translation>
    </message>
    <message>
        <source>WriteTimeout_Tooltip</source>
        <translation>Attesa della conferma di una richiesta di scrittura.</translation>
    </message>
</context>
<context>
    <name>ImageFormatConverter</name>
    <message>
        <source>AdditionalLeftShift_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>AdditionalLeftShift_DisplayName</source>
        <translation>Spostamento aggiuntivo</translation>
    </message>
    <message>
        <source>AdditionalLeftShift_Tooltip</source>
        <translation>Spostamento extra a sinistra dei campioni a 16 bit allineati al LSB.</translation>
    </message>
    <message>
        <source>EnumEntry_InconvertibleEdgeHandling_Extend_Tooltip</source>
        <translation>Imposta Gestione dei bordi su «Extend».</translation>
    </message>
    <message>
        <source>EnumEntry_InconvertibleEdgeHandling_SetZero_Tooltip</source>
        <translation>Imposta Gestione dei bordi su «SetZero».</translation>
    </message>
    <message>
        <source>EnumEntry_MonoConversionMethod_Gamma_Tooltip</source>
        <translation>Imposta Conversione mono su «Gamma».</translation>
    </message>
    <message>
        <source>EnumEntry_MonoConversionMethod_Truncate_Tooltip</source>
        <translation>Imposta Conversione mono su «Truncate».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputBitAlignment_LsbAligned_Tooltip</source>
        <translation>Imposta Allineamento bit di uscita su «LsbAligned».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputBitAlignment_MsbAligned_Tooltip</source>
        <translation>Imposta Allineamento bit di uscita su «MsbAligned».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_BottomUp_Tooltip</source>
        <translation>Imposta Orientamento di uscita su «BottomUp».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_TopDown_Tooltip</source>
        <translation>Imposta Orientamento di uscita su «TopDown».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_Unchanged_Tooltip</source>
        <translation>Imposta Orientamento di uscita su «Unchanged».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_BGR8_Tooltip</source>
        <translation>Imposta Formato pixel di uscita su «BGR8».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_BGRa8_Tooltip</source>
        <translation>Imposta Formato pixel di uscita su «BGRa8».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_Mono16_Tooltip</source>
        <translation>Imposta Formato pixel di uscita su «Mono16».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_Mono8_Tooltip</source>
        <translation>Imposta Formato pixel di uscita su «Mono8».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGB16_Tooltip</source>
        <translation>Imposta Formato pixel di uscita su «RGB16».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGB8_Tooltip</source>
        <translation>Imposta Formato pixel di uscita su «RGB8».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGBa8_Tooltip</source>
        <translation>Imposta Formato pixel di uscita su «RGBa8».</translation>
    </message>
    <message>
        <source>Gamma_Description</source>
        <translation>Valore in virgola mobile da {min} a {max}.</translation>
    </message>
    <message>
        <source>Gamma_DisplayName</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>Curva la risposta di luminosità: sotto 1 schiarisce i toni medi, sopra 1 li scurisce.</translation>
    </message>
    <message>
        <source>ImageFormatConverter_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>ImageFormatConverter_DisplayName</source>
        <translation>Convertitore di formato</translation>
    </message>
    <message>
        <source>ImageFormatConverter_Tooltip</source>
        <translation>Impostazioni della conversione delle immagini in immagini visualizzabili.</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_Description</source>
        <translation>Scelta tra: SetZero, Extend.</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_DisplayName</source>
        <translation>Gestione dei bordi</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_Tooltip</source>
        <translation>Cosa fa la demosaicizzazione con i pixel esterni senza vicini.</translation>
    </message>
    <message>
        <source>MonoConversionMethod_Description</source>
        <translation>Scelta tra: Truncate, Gamma.</translation>
    </message>
    <message>
        <source>MonoConversionMethod_DisplayName</source>
        <translation>Conversione mono</translation>
    </message>
    <message>
        <source>MonoConversionMethod_Tooltip</source>
        <translation>Come i campioni di altra profondità diventano campioni a 8 bit.</translation>
    </message>
    <message>
        <source>OutputBitAlignment_Description</source>
        <translation>Scelta tra: LsbAligned, MsbAligned.</translation>
    </message>
    <message>
        <source>OutputBitAlignment_DisplayName</source>
        <translation>Allineamento bit di uscita</translation>
    </message>
    <message>
        <source>OutputBitAlignment_Tooltip</source>
        <translation>Posizione dei bit significativi nei campioni a 16 bit.</translation>
    </message>
    <message>
        <source>OutputOrientation_Description</source>
        <translation>Scelta tra: Unchanged, TopDown, BottomUp.</translation>
    </message>
    <message>
        <source>OutputOrientation_DisplayName</source>
        <translation>Orientamento di uscita</translation>
    </message>
    <message>
        <source>OutputOrientation_Tooltip</source>
        <translation>Ordine delle righe delle immagini convertite: invariato o capovolto.</translation>
    </message>
    <message>
        <source>OutputPaddingX_Description</source>
        <translation>Numero intero da {min} a {max} (in B), a passi di {inc}.</translation>
    </message>
    <message>
        <source>OutputPaddingX_DisplayName</source>
        <translation>Riempimento riga</translation>
    </message>
    <message>
        <source>OutputPaddingX_Tooltip</source>
        <translation>Byte aggiunti dopo ogni riga di un'immagine convertita.</translation>
    </message>
    <message>
        <source>OutputPixelFormat_Description</source>
        <translation>Scelta tra: Mono8, Mono16, RGB8, BGR8, RGBa8, BGRa8, RGB16.</translation>
    </message>
    <message>
        <source>OutputPixelFormat_DisplayName</source>
        <translation>Formato pixel di uscita</translation>
    </message>
    <message>
        <source>OutputPixelFormat_Tooltip</source>
        <translation>Formato pixel delle immagini convertite.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Radice</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Tutte le categorie della telecamera.</translation>
    </message>
</context>
<context>
    <name>Interface</name>
    <message>
        <source>DeviceAccessStatus_Description</source>
        <translation>Scelta tra: Unknown, ReadWrite, ReadOnly, NoAccess, Busy, OpenReadWrite, OpenReadOnly. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_DisplayName</source>
        <translation>Stato di accesso</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Tooltip</source>
        <translation>Se il dispositivo è libero o aperto da questa o da un'altra applicazione.</translation>
    </message>
    <message>
        <source>DeviceEnumeration_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>DeviceEnumeration_DisplayName</source>
        <translation>Elenco dispositivi</translation>
    </message>
    <message>
        <source>DeviceEnumeration_Tooltip</source>
        <translation>I dispositivi trovati su questa interfaccia.</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceID_DisplayName</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>DeviceID_Tooltip</source>
        <translation>Identificativo con cui il livello di trasporto elenca il dispositivo.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Nome del modello</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Modello della telecamera; i collegamenti alla documentazione dipendono da esso.</translation>
    </message>
    <message>
        <source>DeviceSelector_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>DeviceSelector_DisplayName</source>
        <translation>Selettore dispositivo</translation>
    </message>
    <message>
        <source>DeviceSelector_Tooltip</source>
        <translation>Sceglie il dispositivo dell'interfaccia di cui mostrare i dati.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Numero di serie che distingue questa telecamera dalle altre.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_DisplayName</source>
        <translation>Versione principale del trasporto</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Tooltip</source>
        <translation>Versione principale dello standard di trasferimento.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_DisplayName</source>
        <translation>Versione secondaria del trasporto</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Tooltip</source>
        <translation>Versione secondaria dello standard di trasferimento.</translation>
    </message>
    <message>
        <source>DeviceUpdateList_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>DeviceUpdateList_DisplayName</source>
        <translation>Aggiorna elenco dispositivi</translation>
    </message>
    <message>
        <source>DeviceUpdateList_Tooltip</source>
        <translation>Cerca di nuovo i dispositivi di questa interfaccia.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Nome del produttore</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Nome del produttore come lo riporta la telecamera.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Busy_Tooltip</source>
        <translation>Imposta Stato di accesso su «Busy».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_NoAccess_Tooltip</source>
        <translation>Imposta Stato di accesso su «NoAccess».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadOnly_Tooltip</source>
        <translation>Imposta Stato di accesso su «OpenReadOnly».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadWrite_Tooltip</source>
        <translation>Imposta Stato di accesso su «OpenReadWrite».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadOnly_Tooltip</source>
        <translation>Imposta Stato di accesso su «ReadOnly».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadWrite_Tooltip</source>
        <translation>Imposta Stato di accesso su «ReadWrite».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Unknown_Tooltip</source>
        <translation>Imposta Stato di accesso su «Unknown».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CameraLinkHS_Tooltip</source>
        <translation>Imposta Tipo di interfaccia su «CameraLinkHS».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CameraLink_Tooltip</source>
        <translation>Imposta Tipo di interfaccia su «CameraLink».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CoaXPress_Tooltip</source>
        <translation>Imposta Tipo di interfaccia su «CoaXPress».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_Custom_Tooltip</source>
        <translation>Imposta Tipo di interfaccia su «Custom».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_GigEVision_Tooltip</source>
        <translation>Imposta Tipo di interfaccia su «GigEVision».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_USB3Vision_Tooltip</source>
        <translation>Imposta Tipo di interfaccia su «USB3Vision».</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_Description</source>
        <translation>Valore intero. Sola lettura.</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_DisplayName</source>
        <translation>Indirizzo IP del dispositivo</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_Tooltip</source>
        <translation>Indirizzo IP del dispositivo scelto.</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_Description</source>
        <translation>Valore intero. Sola lettura.</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_DisplayName</source>
        <translation>Indirizzo MAC del dispositivo</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_Tooltip</source>
        <translation>Indirizzo MAC del dispositivo scelto.</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_Description</source>
        <translation>Valore intero. Sola lettura.</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_DisplayName</source>
        <translation>Maschera di sottorete del dispositivo</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_Tooltip</source>
        <translation>Maschera di sottorete del dispositivo scelto.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_DisplayName</source>
        <translation>Nome visualizzato dell'interfaccia</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Tooltip</source>
        <translation>Nome con cui viene mostrata l'interfaccia.</translation>
    </message>
    <message>
        <source>InterfaceID_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>InterfaceID_DisplayName</source>
        <translation>ID interfaccia</translation>
    </message>
    <message>
        <source>InterfaceID_Tooltip</source>
        <translation>Identificativo dell'interfaccia, univoco nel producer.</translation>
    </message>
    <message>
        <source>InterfaceInformation_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>InterfaceInformation_DisplayName</source>
        <translation>Informazioni sull'interfaccia</translation>
    </message>
    <message>
        <source>InterfaceInformation_Tooltip</source>
        <translation>Dati di questa interfaccia.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_DisplayName</source>
        <translation>Versione principale dell'interfaccia</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_Tooltip</source>
        <translation>Versione principale dello standard di trasferimento dell'interfaccia.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_DisplayName</source>
        <translation>Versione secondaria dell'interfaccia</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_Tooltip</source>
        <translation>Versione secondaria dello standard di trasferimento dell'interfaccia.</translation>
    </message>
    <message>
        <source>InterfaceType_Description</source>
        <translation>Scelta tra: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. Sola lettura.</translation>
    </message>
    <message>
        <source>InterfaceType_DisplayName</source>
        <translation>Tipo di interfaccia</translation>
    </message>
    <message>
        <source>InterfaceType_Tooltip</source>
        <translation>Tipo di collegamento servito da questa interfaccia.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Radice</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Tutte le categorie della telecamera.</translation>
    </message>
</context>
<context>
    <name>StreamGrabber</name>
    <message>
        <source>AnnounceAnytimeEnable_Description</source>
        <translation>Interruttore: selezionato significa attivo, deselezionato disattivo.</translation>
    </message>
    <message>
        <source>AnnounceAnytimeEnable_DisplayName</source>
        <translation>Annuncia in qualsiasi momento</translation>
    </message>
    <message>
        <source>AnnounceAnytimeEnable_Tooltip</source>
        <translation>Consente di annunciare buffer durante l'acquisizione.</translation>
    </message>
    <message>
        <source>AutoBufferProperties_Description</source>
        <translation>Interruttore: selezionato significa attivo, deselezionato disattivo.</translation>
    </message>
    <message>
        <source>AutoBufferProperties_DisplayName</source>
        <translation>Proprietà buffer automatiche</translation>
    </message>
    <message>
        <source>AutoBufferProperties_Tooltip</source>
        <translation>Lascia scegliere al producer dimensione e allineamento dei buffer.</translation>
    </message>
    <message>
        <source>BufferHandlingControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>BufferHandlingControl_DisplayName</source>
        <translation>Controllo buffer</translation>
    </message>
    <message>
        <source>BufferHandlingControl_Tooltip</source>
        <translation>Impostazioni dei buffer del flusso nel producer.</translation>
    </message>
    <message>
        <source>BufferHandling_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>BufferHandling_DisplayName</source>
        <translation>Gestione buffer</translation>
    </message>
    <message>
        <source>BufferHandling_Tooltip</source>
        <translation>Quanti buffer usa il flusso e quanto sono grandi.</translation>
    </message>
    <message>
        <source>EmulationControl_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>EmulationControl_DisplayName</source>
        <translation>Emulazione</translation>
    </message>
    <message>
        <source>EmulationControl_Tooltip</source>
        <translation>Impostazioni presenti solo nella telecamera emulata.</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_DisplayName</source>
        <translation>Fotogrammi persi emulati</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_Tooltip</source>
        <translation>Emulazione: fotogrammi per mille che l'host perde.</translation>
    </message>
    <message>
        <source>EmulationResynchronize_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>EmulationResynchronize_DisplayName</source>
        <translation>Risincronizzazione emulata</translation>
    </message>
    <message>
        <source>EmulationResynchronize_Tooltip</source>
        <translation>Emulazione: l'host risincronizza il flusso una volta.</translation>
    </message>
    <message>
        <source>EnableResend_Description</source>
        <translation>Interruttore: selezionato significa attivo, deselezionato disattivo.</translation>
    </message>
    <message>
        <source>EnableResend_DisplayName</source>
        <translation>Richiedi reinvio</translation>
    </message>
    <message>
        <source>EnableResend_Tooltip</source>
        <translation>Richiede di nuovo alla telecamera i pacchetti persi se può reinviarli.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamBufferHandlingMode_OldestFirst_Tooltip</source>
        <translation>Imposta Modalità gestione buffer su «OldestFirst».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CameraLinkHS_Tooltip</source>
        <translation>Imposta Tipo di flusso su «CameraLinkHS».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CameraLink_Tooltip</source>
        <translation>Imposta Tipo di flusso su «CameraLink».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CoaXPress_Tooltip</source>
        <translation>Imposta Tipo di flusso su «CoaXPress».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_Custom_Tooltip</source>
        <translation>Imposta Tipo di flusso su «Custom».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_GigEVision_Tooltip</source>
        <translation>Imposta Tipo di flusso su «GigEVision».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_USB3Vision_Tooltip</source>
        <translation>Imposta Tipo di flusso su «USB3Vision».</translation>
    </message>
    <message>
        <source>MaxBufferSize_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}.</translation>
    </message>
    <message>
        <source>MaxBufferSize_DisplayName</source>
        <translation>Dimensione max. buffer</translation>
    </message>
    <message>
        <source>MaxBufferSize_Tooltip</source>
        <translation>Dimensione massima di buffer accettata dal flusso.</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Description</source>
        <translation>Valore intero.</translation>
    </message>
    <message>
        <source>MaxNumBuffer_DisplayName</source>
        <translation>Numero max. di buffer</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Tooltip</source>
        <translation>Numero di buffer che il flusso prepara per le immagini in arrivo.</translation>
    </message>
    <message>
        <source>MaxTransferSize_Description</source>
        <translation>Numero intero da {min} a {max} (in B), a passi di {inc}.</translation>
    </message>
    <message>
        <source>MaxTransferSize_DisplayName</source>
        <translation>Dimensione max. trasferimento</translation>
    </message>
    <message>
        <source>MaxTransferSize_Tooltip</source>
        <translation>Massimo singolo trasferimento di dati USB.</translation>
    </message>
    <message>
        <source>PacketTimeout_Description</source>
        <translation>Numero intero da {min} a {max} (in ms), a passi di {inc}.</translation>
    </message>
    <message>
        <source>PacketTimeout_DisplayName</source>
        <translation>Timeout pacchetto</translation>
    </message>
    <message>
        <source>PacketTimeout_Tooltip</source>
        <translation>Un buffer che non riceve nulla per questo tempo viene chiuso.</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>PayloadSize_DisplayName</source>
        <translation>Dimensione del payload</translation>
    </message>
    <message>
        <source>PayloadSize_Tooltip</source>
        <translation>Byte di un buffer per un'immagine con le impostazioni attuali.</translation>
    </message>
    <message>
        <source>ProbePacketSize_Description</source>
        <translation>Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
    </message>
    <message>
        <source>ProbePacketSize_DisplayName</source>
        <translation>Sonda dimensione pacchetto</translation>
    </message>
    <message>
        <source>ProbePacketSize_Tooltip</source>
        <translation>Trova la massima dimensione di pacchetto che la rete trasporta e la imposta.</translation>
    </message>
    <message>
        <source>ResendTimeout_Description</source>
        <translation>Numero intero da {min} a {max} (in ms), a passi di {inc}.</translation>
    </message>
    <message>
        <source>ResendTimeout_DisplayName</source>
        <translation>Timeout di reinvio</translation>
    </message>
    <message>
        <source>ResendTimeout_Tooltip</source>
        <translation>Attesa dei pacchetti reinviati prima di richiedere o abbandonare il buffer.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Radice</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Tutte le categorie della telecamera.</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_DisplayName</source>
        <translation>Mancanze di buffer</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_Tooltip</source>
        <translation>Fotogrammi scartati perché nessun buffer era pronto.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_DisplayName</source>
        <translation>Buffer non riusciti</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_Tooltip</source>
        <translation>Buffer arrivati con un errore, ad esempio incompleti.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_DisplayName</source>
        <translation>Pacchetti mancanti</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_Tooltip</source>
        <translation>Pacchetti mancanti nei buffer consegnati incompleti.</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_DisplayName</source>
        <translation>Pacchetti malformati</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_Tooltip</source>
        <translation>Pacchetti del flusso malformati o estranei scartati.</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_DisplayName</source>
        <translation>Fotogrammi persi</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_Tooltip</source>
        <translation>Fotogrammi di cui non è arrivato alcun pacchetto.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_DisplayName</source>
        <translation>Pacchetti richiesti di nuovo</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_Tooltip</source>
        <translation>Pacchetti richiesti di nuovo.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_DisplayName</source>
        <translation>Richieste di reinvio</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_Tooltip</source>
        <translation>Richieste di pacchetti persi inviate.</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_DisplayName</source>
        <translation>Risincronizzazioni</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_Tooltip</source>
        <translation>Riavvii del contatore di fotogrammi della telecamera.</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_DisplayName</source>
        <translation>Buffer totali</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Tooltip</source>
        <translation>Buffer consegnati dall'apertura del flusso.</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_DisplayName</source>
        <translation>Pacchetti totali</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_Tooltip</source>
        <translation>Pacchetti del flusso accettati.</translation>
    </message>
    <message>
        <source>Statistics_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>Statistics_DisplayName</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Statistics_Tooltip</source>
        <translation>Contatori del flusso di immagini dalla sua apertura.</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_DisplayName</source>
        <translation>Minimo di buffer</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_Tooltip</source>
        <translation>Numero minimo di buffer da annunciare prima dell'avvio.</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_DisplayName</source>
        <translation>Buffer annunciati</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_Tooltip</source>
        <translation>Numero di buffer annunciati.</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_DisplayName</source>
        <translation>Allineamento buffer</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_Tooltip</source>
        <translation>Allineamento dell'inizio dei buffer in memoria, in byte.</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_Description</source>
        <translation>Scelta tra: OldestFirst. Sola lettura.</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_DisplayName</source>
        <translation>Modalità gestione buffer</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_Tooltip</source>
        <translation>Ordine in cui vengono consegnati i buffer pieni.</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_DisplayName</source>
        <translation>Fotogrammi consegnati</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_Tooltip</source>
        <translation>Fotogrammi consegnati dall'ultimo avvio.</translation>
    </message>
    <message>
        <source>StreamID_Description</source>
        <translation>Valore di testo. Sola lettura.</translation>
    </message>
    <message>
        <source>StreamID_DisplayName</source>
        <translation>ID flusso</translation>
    </message>
    <message>
        <source>StreamID_Tooltip</source>
        <translation>Identificativo del flusso, univoco per questo dispositivo.</translation>
    </message>
    <message>
        <source>StreamInformation_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>StreamInformation_DisplayName</source>
        <translation>Informazioni sul flusso</translation>
    </message>
    <message>
        <source>StreamInformation_Tooltip</source>
        <translation>Dati del flusso di immagini del dispositivo.</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_DisplayName</source>
        <translation>Buffer in ingresso</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_Tooltip</source>
        <translation>Buffer in attesa di dati immagine.</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_Description</source>
        <translation>Interruttore: selezionato significa attivo, deselezionato disattivo. Sola lettura.</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_DisplayName</source>
        <translation>Acquisizione in corso</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_Tooltip</source>
        <translation>Se l'acquisizione nel producer è in corso.</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_DisplayName</source>
        <translation>Fotogrammi persi</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_Tooltip</source>
        <translation>Fotogrammi persi perché nessun buffer era pronto.</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_DisplayName</source>
        <translation>Buffer in uscita</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_Tooltip</source>
        <translation>Buffer pieni in attesa di essere prelevati.</translation>
    </message>
    <message>
        <source>StreamParameters_Description</source>
        <translation>Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>StreamParameters_DisplayName</source>
        <translation>Parametri del flusso</translation>
    </message>
    <message>
        <source>StreamParameters_Tooltip</source>
        <translation>Impostazioni di come il computer riceve il flusso.</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_Description</source>
        <translation>Numero intero da {min} a {max}, a passi di {inc}. Sola lettura.</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_DisplayName</source>
        <translation>Fotogrammi iniziati</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_Tooltip</source>
        <translation>Fotogrammi che il producer ha iniziato a ricevere.</translation>
    </message>
    <message>
        <source>StreamType_Description</source>
        <translation>Scelta tra: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. Sola lettura.</translation>
    </message>
    <message>
        <source>StreamType_DisplayName</source>
        <translation>Tipo di flusso</translation>
    </message>
    <message>
        <source>StreamType_Tooltip</source>
        <translation>Tipo di collegamento da cui arriva il flusso.</translation>
    </message>
</context>
</TS>
