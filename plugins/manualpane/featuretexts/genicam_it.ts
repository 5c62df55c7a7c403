<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message>
        <source>NumBuffer_Description</source>
        <translation>Buffer che il raccoglitore di eventi tiene per gli eventi. Numero intero da 1 a 1000, a passi di 1.</translation>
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
        <translation>Tutte le categorie della telecamera. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <translation>Avvio, arresto, frequenza, esposizione e trigger dell'acquisizione. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <translation>Numero di fotogrammi di un'acquisizione MultiFrame. Numero intero da 1 a 65535, a passi di 1.</translation>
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
        <translation>Limita la frequenza a AcquisitionFrameRate quando è attivo. Interruttore: selezionato significa attivo, deselezionato disattivo.</translation>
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
        <translation>Frequenza massima finché il limite è attivo. Valore in virgola mobile (in Hz).</translation>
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
        <translation>Decide quanti fotogrammi produce un avvio e quando termina l'acquisizione. Scelta tra: Continuous, SingleFrame, MultiFrame.</translation>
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
        <translation>Avvia l'acquisizione; poi la telecamera fornisce fotogrammi. Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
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
        <translation>Termina l'acquisizione dopo il fotogramma in corso. Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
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
        <source>AnalogControl_Description</source>
        <translation>Guadagno, livello del nero e gamma del segnale. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <translation>Tempo di esposizione più breve scelto dall'esposizione automatica. Valore in virgola mobile da 10 a 10000000 (in µs).</translation>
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
        <translation>Tempo di esposizione più lungo scelto dall'esposizione automatica. Valore in virgola mobile da 10 a 10000000 (in µs).</translation>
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
        <translation>Obiettivi e limiti di esposizione e guadagno automatici. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <source>AutoGainLowerLimit_Description</source>
        <translation>Guadagno più basso scelto dal guadagno automatico. Valore in virgola mobile da 0 a 24 (in dB).</translation>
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
        <translation>Guadagno più alto scelto dal guadagno automatico. Valore in virgola mobile da 0 a 24 (in dB).</translation>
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
        <translation>Luminosità media, come frazione del fondo scala, cui mirano le funzioni automatiche. Valore in virgola mobile da 0.1 a 0.9.</translation>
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
        <translation>Sceglie il canale colore il cui fattore imposta BalanceRatio. Scelta tra: Red, Green, Blue.</translation>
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
        <translation>Fattore per cui si moltiplica il canale scelto per il bilanciamento del bianco. Valore in virgola mobile.</translation>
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
        <translation>Bilancia i canali colore perché il grigio appaia grigio. Scelta tra: Off, Continuous, Once.</translation>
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
        <translation>Sceglie il livello del nero impostato da BlackLevel. Scelta tra: All.</translation>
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
        <translation>Valore sommato a ogni pixel; solleva le parti scure. Valore in virgola mobile da 0 a 255 (in DN).</translation>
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
        <translation>Dati aggiuntivi accodati a ogni immagine. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <translation>Tempo di esposizione con cui è stata acquisita questa immagine. Valore in virgola mobile da -1.79769e+308 a 1.79769e+308. Sola lettura.</translation>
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
        <translation>Numero progressivo dell'immagine, dai dati chunk accodati. Numero intero da 0 a 9.22337e+18, a passi di 1. Sola lettura.</translation>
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
        <translation>Guadagno con cui è stata acquisita questa immagine. Valore in virgola mobile da -1.79769e+308 a 1.79769e+308. Sola lettura.</translation>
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
        <translation>Accoda a ogni immagine ID fotogramma, marca temporale, esposizione e guadagno. Interruttore: selezionato significa attivo, deselezionato disattivo.</translation>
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
        <translation>Istante di acquisizione dell'immagine, dai dati chunk. Numero intero da 0 a 9.22337e+18, a passi di 1. Sola lettura.</translation>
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
        <translation>Ruota la tinta del colore scelto. Valore in virgola mobile da -4 a 4.</translation>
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
        <translation>Aumenta o riduce la saturazione del colore scelto. Valore in virgola mobile da 0 a 4.</translation>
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
        <translation>Sceglie il colore di cui si regolano tinta e saturazione. Scelta tra: Red, Yellow, Green, Cyan, Blue, Magenta.</translation>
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
        <translation>Emulazione: scena con tabella colori ed elaborazione colore della telecamera emulata. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <translation>Sceglie l'elemento della matrice colore impostato da ColorTransformationValue. Scelta tra 9 valori, tra cui Gain00, Gain01, Gain02, Gain10, Gain11, Gain12.</translation>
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
        <translation>Valore dell'elemento scelto della matrice che miscela i canali colore. Valore in virgola mobile da -8 a 8.</translation>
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
        <translation>Byte del descrittore necessario al decompressore; 0 senza compressione. Numero intero da 0 a 4294967295, a passi di 1. Sola lettura.</translation>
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
        <translation>Descrizione della compressione con cui il visualizzatore decomprime le immagini. Blocco di byte grezzi letto o scritto per intero. Sola lettura.</translation>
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
        <translation>Metodo che calcola un'immagine a colori dallo schema Bayer. Scelta tra: Simple, Advanced.</translation>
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
        <source>DeviceColorPipelineVersion_Description</source>
        <translation>Versione dell'elaborazione colore della telecamera; il calibratore colore la verifica. Numero intero da 0 a 4294967295, a passi di 1. Sola lettura.</translation>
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
        <translation>Identità della telecamera e suo ripristino. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <translation>Versione del firmware; un aggiornamento firmware la cambia. Valore di testo. Sola lettura.</translation>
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
        <source>DeviceModelName_Description</source>
        <translation>Modello della telecamera; i collegamenti alla documentazione dipendono da esso. Valore di testo. Sola lettura.</translation>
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
        <source>DeviceReset_Description</source>
        <translation>Riavvia la telecamera; dopo va aperta di nuovo. Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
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
        <translation>Versione principale della convenzione sui nomi seguita dalla telecamera. Valore intero. Sola lettura.</translation>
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
        <translation>Versione secondaria della convenzione sui nomi seguita dalla telecamera. Valore intero. Sola lettura.</translation>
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
        <translation>Sottoversione della convenzione sui nomi seguita dalla telecamera. Valore intero. Sola lettura.</translation>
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
        <source>DeviceSerialNumber_Description</source>
        <translation>Numero di serie che distingue questa telecamera dalle altre. Valore di testo. Sola lettura.</translation>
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
        <translation>Tipo di collegamento con cui si raggiunge il dispositivo, come GigE Vision o USB3 Vision. Scelta tra: GigEVision, CoaXPress, USB3Vision, Custom. Sola lettura.</translation>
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
        <source>DeviceUserID_Description</source>
        <translation>Nome a scelta che la telecamera conserva. Valore di testo.</translation>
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
        <translation>Nome del produttore come lo riporta la telecamera. Valore di testo. Sola lettura.</translation>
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
        <source>EmulatedColorScene_Description</source>
        <translation>Emulazione: l'immagine di prova o una tabella di 24 tasselli vista attraverso l'elaborazione colore. Scelta tra: TestImage, ColorChart.</translation>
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
        <source>EmulatedFocus_Description</source>
        <translation>Emulazione: posizione della ghiera di messa a fuoco; a 50 il bersaglio è nitido. Valore in virgola mobile da 0 a 100.</translation>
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
        <translation>Emulazione: fotogrammi per mille persi e consegnati come falliti. Numero intero da 0 a 1000, a passi di 1.</translation>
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
        <translation>Emulazione: deviazione standard del rumore nella scena della tabella, in passi a 8 bit. Valore in virgola mobile da 0 a 20 (in DN).</translation>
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
        <translation>Emulazione: ciò che vede la telecamera: immagine di prova, campo uniforme o bersaglio di fuoco. Scelta tra: TestImage, FlatField, FocusTarget.</translation>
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
        <translation>Emulazione: quota di luce persa negli angoli del sensore per caduta dell'obiettivo. Valore in virgola mobile da 0 a 0.9.</translation>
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
        <translation>Impostazioni presenti solo nella telecamera emulata. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <source>EnumEntry_VdkContrastMode_Linear_Tooltip</source>
        <translation>Imposta Modalità contrasto su «Linear».</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_SCurve_Tooltip</source>
        <translation>Imposta Modalità contrasto su «SCurve».</translation>
    </message>
    <message>
        <source>ExposureAuto_Description</source>
        <translation>Regola il tempo di esposizione verso la luminosità obiettivo, una volta o di continuo. Scelta tra: Off, Continuous, Once.</translation>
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
        <translation>Tempo in cui i pixel raccolgono luce; tempi lunghi schiariscono l'immagine. Valore in virgola mobile (in µs).</translation>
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
        <translation>Buffer attraverso cui passano i dati di ogni lettura e scrittura. Blocco di byte grezzi letto o scritto per intero.</translation>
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
        <translation>Lettura e scrittura dei file conservati dalla telecamera. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <translation>Numero di byte della prossima lettura o scrittura. Numero intero da 0 a 1024 (in B), a passi di 1.</translation>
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
        <translation>Posizione nel file dove inizia la prossima lettura o scrittura. Numero intero da 0 a 16777216 (in B), a passi di 1.</translation>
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
        <translation>Se il file viene aperto in lettura o in scrittura. Scelta tra: Read, Write, ReadWrite.</translation>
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
        <translation>Esegue l'operazione scelta sul file scelto. Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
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
        <translation>Numero di byte letti o scritti dall'ultima operazione. Numero intero da 0 a 4294967295, a passi di 1. Sola lettura.</translation>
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
        <translation>Operazione eseguita da FileOperationExecute: apri, leggi, scrivi, chiudi o elimina. Scelta tra: Open, Close, Read, Write, Delete.</translation>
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
        <translation>Esito dell'ultima operazione: riuscita o errore. Scelta tra: Success, Failure. Sola lettura.</translation>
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
        <translation>File della telecamera su cui agiscono le operazioni. Scelta tra: UserData, Shadefix, Firmware.</translation>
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
        <translation>Dimensione del file scelto in byte. Numero intero da 0 a 4294967295, a passi di 1. Sola lettura.</translation>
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
        <translation>Aggiunge guadagno quando l'esposizione da sola non raggiunge la luminosità obiettivo. Scelta tra: Off, Continuous, Once.</translation>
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
        <translation>Sceglie il guadagno impostato da Gain. Scelta tra: All.</translation>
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
        <translation>Amplifica il segnale; valori alti schiariscono l'immagine e aumentano il rumore. Valore in virgola mobile (in dB).</translation>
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
        <translation>Curva la risposta di luminosità: sotto 1 schiarisce i toni medi, sopra 1 li scurisce. Valore in virgola mobile.</translation>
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
        <source>Height_Description</source>
        <translation>Altezza dell'immagine fornita; con OffsetY sceglie le righe lette. Valore intero.</translation>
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
        <translation>Compressione delle immagini in uscita dalla telecamera. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <translation>Tipo di compressione; il visualizzatore decomprime le immagini prima di mostrarle. Scelta tra: Off, Lossless, Lossy.</translation>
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
        <translation>Dimensione compressa massima in percentuale dell'immagine; oltre si invia non compressa. Valore in virgola mobile da 1 a 100 (in %).</translation>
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
        <translation>Dimensioni, posizione e formato pixel dell'immagine. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <source>LUTEnable_Description</source>
        <translation>Applica la tabella di luminanza (emulazione: una curva di contrasto). Interruttore: selezionato significa attivo, deselezionato disattivo.</translation>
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
        <translation>Sceglie la tabella di conversione a cui si applicano le impostazioni LUT. Scelta tra: Luminance.</translation>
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
        <translation>Correzione colore per una sorgente nota, come luce diurna a 5000 K. Scelta tra: Off, Daylight5000K.</translation>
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
        <translation>Prima colonna del sensore letta, contata da sinistra. Numero intero da 0 a 0, a passi di 8.</translation>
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
        <translation>Prima riga del sensore letta, contata dall'alto. Valore intero.</translation>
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
        <translation>Emulazione: scena, caduta ai bordi e fuoco dell'ottica emulata. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <translation>Byte di un buffer per un'immagine con le impostazioni attuali. Valore intero. Sola lettura.</translation>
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
        <source>PixelFormat_Description</source>
        <translation>Struttura di ogni pixel dell'immagine fornita: colore, schema Bayer e profondità di bit. Scelta tra 41 valori, tra cui Mono8, Mono10, Mono10p, Mono12, Mono12p, Mono16.</translation>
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
        <source>ResultingFrameRate_Description</source>
        <translation>Frequenza che risulta da esposizione, dimensioni e limite. Valore in virgola mobile da -1.79769e+308 a 1.79769e+308. Sola lettura.</translation>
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
        <translation>Tutte le categorie della telecamera. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <translation>Numero di righe di pixel dell'intero sensore. Valore intero. Sola lettura.</translation>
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
        <translation>Numero di colonne di pixel dell'intero sensore. Valore intero. Sola lettura.</translation>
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
        <source>ShadefixControl_Description</source>
        <translation>Correzione del calo di luminosità verso gli angoli. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <translation>Carica la tabella di correzione dal file della telecamera «Shadefix». Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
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
        <translation>Attivo applica a ogni immagine la tabella di correzione caricata. Scelta tra: Off, On.</translation>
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
        <source>TestImageSelector_Description</source>
        <translation>Sceglie un'immagine di prova che la telecamera invia al posto di quella del sensore. Scelta tra: Off, Testimage1, Testimage2.</translation>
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
        <source>TonalRangeAuto_Description</source>
        <translation>Adatta una volta la gamma tonale all'immagine attuale. Scelta tra: Off, Once.</translation>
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
        <translation>Attiva o disattiva la regolazione della gamma tonale. Scelta tra: Off, On.</translation>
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
        <translation>Impostazioni del collegamento tra telecamera e computer. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <translation>Se attivo, ogni fotogramma parte solo con un trigger. Scelta tra: Off, On.</translation>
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
        <translation>Sceglie il trigger a cui si applicano le altre impostazioni. Scelta tra: FrameStart.</translation>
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
        <translation>Attiva una volta il trigger scelto dal software. Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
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
        <translation>Segnale che attiva il trigger scelto. Scelta tra: Software, Action1, Line1.</translation>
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
        <source>UserSetDefault_Description</source>
        <translation>Set che la telecamera carica all'accensione. Scelta tra: Default, User Set 1, User Set 2, User Set 3.</translation>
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
        <translation>Carica nella telecamera le impostazioni del set scelto. Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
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
        <translation>Salva le impostazioni attuali nel set scelto. Comando: eseguendolo l'azione parte subito; non ha alcun valore.</translation>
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
        <translation>Sceglie il set di impostazioni su cui agiscono carica e salva. Scelta tra: Default, User Set 1, User Set 2, User Set 3.</translation>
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
        <source>VdkContrastMode_Description</source>
        <translation>Forma della curva di contrasto: lineare o a S. Scelta tra: SCurve, Linear.</translation>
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
        <source>Width_Description</source>
        <translation>Larghezza dell'immagine fornita; con OffsetX sceglie le colonne lette. Valore intero.</translation>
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
        <source>DeviceControl_Description</source>
        <translation>Identità della telecamera e suo ripristino. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <source>DeviceID_Description</source>
        <translation>Identificativo con cui il livello di trasporto elenca il dispositivo. Valore di testo. Sola lettura.</translation>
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
        <translation>Dati con cui il livello di trasporto conosce il dispositivo. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <source>DeviceModelName_Description</source>
        <translation>Modello della telecamera; i collegamenti alla documentazione dipendono da esso. Valore di testo. Sola lettura.</translation>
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
        <translation>Numero di serie che distingue questa telecamera dalle altre. Valore di testo. Sola lettura.</translation>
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
        <translation>Tipo di collegamento con cui si raggiunge il dispositivo, come GigE Vision o USB3 Vision. Valore di testo. Sola lettura.</translation>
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
        <source>DeviceVendorName_Description</source>
        <translation>Nome del produttore come lo riporta la telecamera. Valore di testo. Sola lettura.</translation>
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
        <source>Root_Description</source>
        <translation>Tutte le categorie della telecamera. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
    <name>ImageFormatConverter</name>
    <message>
        <source>Gamma_Description</source>
        <translation>Curva la risposta di luminosità: sotto 1 schiarisce i toni medi, sopra 1 li scurisce. Valore in virgola mobile da 0.1 a 10.</translation>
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
        <source>Root_Description</source>
        <translation>Tutte le categorie della telecamera. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <source>DeviceID_Description</source>
        <translation>Identificativo con cui il livello di trasporto elenca il dispositivo. Valore di testo. Sola lettura.</translation>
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
        <translation>Modello della telecamera; i collegamenti alla documentazione dipendono da esso. Valore di testo. Sola lettura.</translation>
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
        <translation>Numero di serie che distingue questa telecamera dalle altre. Valore di testo. Sola lettura.</translation>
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
        <source>DeviceVendorName_Description</source>
        <translation>Nome del produttore come lo riporta la telecamera. Valore di testo. Sola lettura.</translation>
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
        <source>Root_Description</source>
        <translation>Tutte le categorie della telecamera. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <source>EmulationControl_Description</source>
        <translation>Impostazioni presenti solo nella telecamera emulata. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <source>MaxNumBuffer_Description</source>
        <translation>Numero di buffer che il flusso prepara per le immagini in arrivo. Valore intero.</translation>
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
        <source>PayloadSize_Description</source>
        <translation>Byte di un buffer per un'immagine con le impostazioni attuali. Numero intero da 0 a 9.22337e+18, a passi di 1. Sola lettura.</translation>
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
        <source>Root_Description</source>
        <translation>Tutte le categorie della telecamera. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <translation>Fotogrammi scartati perché nessun buffer era pronto. Numero intero da 0 a 9.22337e+18, a passi di 1. Sola lettura.</translation>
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
        <translation>Buffer arrivati con un errore, ad esempio incompleti. Numero intero da 0 a 9.22337e+18, a passi di 1. Sola lettura.</translation>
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
        <source>Statistic_Total_Buffer_Count_Description</source>
        <translation>Buffer consegnati dall'apertura del flusso. Numero intero da 0 a 9.22337e+18, a passi di 1. Sola lettura.</translation>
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
        <source>Statistics_Description</source>
        <translation>Contatori del flusso di immagini dalla sua apertura. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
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
        <source>StreamInformation_Description</source>
        <translation>Dati del flusso di immagini del dispositivo. Categoria che raggruppa funzioni correlate nell'albero delle funzioni.</translation>
    </message>
    <message>
        <source>StreamInformation_DisplayName</source>
        <translation>Informazioni sul flusso</translation>
    </message>
    <message>
        <source>StreamInformation_Tooltip</source>
        <translation>Dati del flusso di immagini del dispositivo.</translation>
    </message>
</context>
</TS>
