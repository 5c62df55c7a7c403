<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message>
        <source>NumBuffer_Description</source>
        <translation>Tampons que le collecteur d'événements garde pour les événements. Nombre entier de 1 à 1000, par pas de 1.</translation>
    </message>
    <message>
        <source>NumBuffer_DisplayName</source>
        <translation>Nombre de tampons</translation>
    </message>
    <message>
        <source>NumBuffer_Tooltip</source>
        <translation>Tampons que le collecteur d'événements garde pour les événements.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Toutes les catégories de la caméra. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Racine</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Toutes les catégories de la caméra.</translation>
    </message>
</context>
<context>
    <name>GenICam</name>
    <message>
        <source>AcquisitionControl_Description</source>
        <translation>Démarrage, arrêt, cadence, exposition et déclencheurs de l'acquisition. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>AcquisitionControl_DisplayName</source>
        <translation>Contrôle de l'acquisition</translation>
    </message>
    <message>
        <source>AcquisitionControl_Tooltip</source>
        <translation>Démarrage, arrêt, cadence, exposition et déclencheurs de l'acquisition.</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_Description</source>
        <translation>Nombre d'images d'une acquisition MultiFrame. Nombre entier de 1 à 65535, par pas de 1.</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_DisplayName</source>
        <translation>Nombre d'images</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_Tooltip</source>
        <translation>Nombre d'images d'une acquisition MultiFrame.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_Description</source>
        <translation>Limite la cadence à AcquisitionFrameRate lorsqu'il est activé. Interrupteur : coché signifie activé, décoché désactivé.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_DisplayName</source>
        <translation>Limiter la cadence</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_Tooltip</source>
        <translation>Limite la cadence à AcquisitionFrameRate lorsqu'il est activé.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_Description</source>
        <translation>Cadence maximale tant que la limite est activée. Valeur à virgule flottante (en Hz).</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_DisplayName</source>
        <translation>Cadence d'acquisition</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_Tooltip</source>
        <translation>Cadence maximale tant que la limite est activée.</translation>
    </message>
    <message>
        <source>AcquisitionMode_Description</source>
        <translation>Décide combien d'images donne un démarrage et quand l'acquisition s'arrête. Choix parmi : Continuous, SingleFrame, MultiFrame.</translation>
    </message>
    <message>
        <source>AcquisitionMode_DisplayName</source>
        <translation>Mode d'acquisition</translation>
    </message>
    <message>
        <source>AcquisitionMode_Tooltip</source>
        <translation>Décide combien d'images donne un démarrage et quand l'acquisition s'arrête.</translation>
    </message>
    <message>
        <source>AcquisitionStart_Description</source>
        <translation>Démarre l'acquisition ; la caméra fournit ensuite des images. Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>AcquisitionStart_DisplayName</source>
        <translation>Démarrer l'acquisition</translation>
    </message>
    <message>
        <source>AcquisitionStart_Tooltip</source>
        <translation>Démarre l'acquisition ; la caméra fournit ensuite des images.</translation>
    </message>
    <message>
        <source>AcquisitionStop_Description</source>
        <translation>Termine l'acquisition après l'image en cours. Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>AcquisitionStop_DisplayName</source>
        <translation>Arrêter l'acquisition</translation>
    </message>
    <message>
        <source>AcquisitionStop_Tooltip</source>
        <translation>Termine l'acquisition après l'image en cours.</translation>
    </message>
    <message>
        <source>AnalogControl_Description</source>
        <translation>Gain, niveau de noir et gamma du signal d'image. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>AnalogControl_DisplayName</source>
        <translation>Contrôle analogique</translation>
    </message>
    <message>
        <source>AnalogControl_Tooltip</source>
        <translation>Gain, niveau de noir et gamma du signal d'image.</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_Description</source>
        <translation>Temps d'exposition le plus court choisi par l'exposition automatique. Valeur à virgule flottante de 10 à 10000000 (en µs).</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_DisplayName</source>
        <translation>Limite basse d'exposition</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_Tooltip</source>
        <translation>Temps d'exposition le plus court choisi par l'exposition automatique.</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_Description</source>
        <translation>Temps d'exposition le plus long choisi par l'exposition automatique. Valeur à virgule flottante de 10 à 10000000 (en µs).</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_DisplayName</source>
        <translation>Limite haute d'exposition</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_Tooltip</source>
        <translation>Temps d'exposition le plus long choisi par l'exposition automatique.</translation>
    </message>
    <message>
        <source>AutoFunctionControl_Description</source>
        <translation>Cibles et limites de l'exposition et du gain automatiques. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>AutoFunctionControl_DisplayName</source>
        <translation>Fonctions automatiques</translation>
    </message>
    <message>
        <source>AutoFunctionControl_Tooltip</source>
        <translation>Cibles et limites de l'exposition et du gain automatiques.</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Description</source>
        <translation>Gain le plus faible choisi par le gain automatique. Valeur à virgule flottante de 0 à 24 (en dB).</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_DisplayName</source>
        <translation>Limite basse de gain</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Tooltip</source>
        <translation>Gain le plus faible choisi par le gain automatique.</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_Description</source>
        <translation>Gain le plus élevé choisi par le gain automatique. Valeur à virgule flottante de 0 à 24 (en dB).</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_DisplayName</source>
        <translation>Limite haute de gain</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_Tooltip</source>
        <translation>Gain le plus élevé choisi par le gain automatique.</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_Description</source>
        <translation>Luminosité moyenne, en fraction de la pleine échelle, visée par les fonctions automatiques. Valeur à virgule flottante de 0.1 à 0.9.</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_DisplayName</source>
        <translation>Luminosité cible</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_Tooltip</source>
        <translation>Luminosité moyenne, en fraction de la pleine échelle, visée par les fonctions automatiques.</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_Description</source>
        <translation>Choisit le canal couleur dont BalanceRatio règle le facteur. Choix parmi : Red, Green, Blue.</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_DisplayName</source>
        <translation>Sélecteur de canal</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_Tooltip</source>
        <translation>Choisit le canal couleur dont BalanceRatio règle le facteur.</translation>
    </message>
    <message>
        <source>BalanceRatio_Description</source>
        <translation>Facteur appliqué au canal choisi pour la balance des blancs. Valeur à virgule flottante.</translation>
    </message>
    <message>
        <source>BalanceRatio_DisplayName</source>
        <translation>Rapport de balance</translation>
    </message>
    <message>
        <source>BalanceRatio_Tooltip</source>
        <translation>Facteur appliqué au canal choisi pour la balance des blancs.</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_Description</source>
        <translation>Équilibre les canaux de couleur pour que le gris paraisse gris. Choix parmi : Off, Continuous, Once.</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_DisplayName</source>
        <translation>Balance des blancs automatique</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_Tooltip</source>
        <translation>Équilibre les canaux de couleur pour que le gris paraisse gris.</translation>
    </message>
    <message>
        <source>BlackLevelSelector_Description</source>
        <translation>Choisit le niveau de noir que règle BlackLevel. Choix parmi : All.</translation>
    </message>
    <message>
        <source>BlackLevelSelector_DisplayName</source>
        <translation>Sélecteur de niveau de noir</translation>
    </message>
    <message>
        <source>BlackLevelSelector_Tooltip</source>
        <translation>Choisit le niveau de noir que règle BlackLevel.</translation>
    </message>
    <message>
        <source>BlackLevel_Description</source>
        <translation>Valeur ajoutée à chaque pixel ; elle relève les zones sombres. Valeur à virgule flottante de 0 à 255 (en DN).</translation>
    </message>
    <message>
        <source>BlackLevel_DisplayName</source>
        <translation>Niveau de noir</translation>
    </message>
    <message>
        <source>BlackLevel_Tooltip</source>
        <translation>Valeur ajoutée à chaque pixel ; elle relève les zones sombres.</translation>
    </message>
    <message>
        <source>ChunkDataControl_Description</source>
        <translation>Données supplémentaires ajoutées à chaque image. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>ChunkDataControl_DisplayName</source>
        <translation>Données chunk</translation>
    </message>
    <message>
        <source>ChunkDataControl_Tooltip</source>
        <translation>Données supplémentaires ajoutées à chaque image.</translation>
    </message>
    <message>
        <source>ChunkExposureTime_Description</source>
        <translation>Temps d'exposition avec lequel cette image a été prise. Valeur à virgule flottante de -1.79769e+308 à 1.79769e+308. En lecture seule.</translation>
    </message>
    <message>
        <source>ChunkExposureTime_DisplayName</source>
        <translation>Temps d'exposition (chunk)</translation>
    </message>
    <message>
        <source>ChunkExposureTime_Tooltip</source>
        <translation>Temps d'exposition avec lequel cette image a été prise.</translation>
    </message>
    <message>
        <source>ChunkFrameID_Description</source>
        <translation>Numéro d'ordre de l'image, tiré des données chunk ajoutées. Nombre entier de 0 à 9.22337e+18, par pas de 1. En lecture seule.</translation>
    </message>
    <message>
        <source>ChunkFrameID_DisplayName</source>
        <translation>ID de trame (chunk)</translation>
    </message>
    <message>
        <source>ChunkFrameID_Tooltip</source>
        <translation>Numéro d'ordre de l'image, tiré des données chunk ajoutées.</translation>
    </message>
    <message>
        <source>ChunkGain_Description</source>
        <translation>Gain avec lequel cette image a été prise. Valeur à virgule flottante de -1.79769e+308 à 1.79769e+308. En lecture seule.</translation>
    </message>
    <message>
        <source>ChunkGain_DisplayName</source>
        <translation>Gain (chunk)</translation>
    </message>
    <message>
        <source>ChunkGain_Tooltip</source>
        <translation>Gain avec lequel cette image a été prise.</translation>
    </message>
    <message>
        <source>ChunkModeActive_Description</source>
        <translation>Ajoute à chaque image l'ID de trame, l'horodatage, l'exposition et le gain. Interrupteur : coché signifie activé, décoché désactivé.</translation>
    </message>
    <message>
        <source>ChunkModeActive_DisplayName</source>
        <translation>Mode chunk actif</translation>
    </message>
    <message>
        <source>ChunkModeActive_Tooltip</source>
        <translation>Ajoute à chaque image l'ID de trame, l'horodatage, l'exposition et le gain.</translation>
    </message>
    <message>
        <source>ChunkTimestamp_Description</source>
        <translation>Instant de prise de l'image, d'après les données chunk. Nombre entier de 0 à 9.22337e+18, par pas de 1. En lecture seule.</translation>
    </message>
    <message>
        <source>ChunkTimestamp_DisplayName</source>
        <translation>Horodatage (chunk)</translation>
    </message>
    <message>
        <source>ChunkTimestamp_Tooltip</source>
        <translation>Instant de prise de l'image, d'après les données chunk.</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_Description</source>
        <translation>Fait tourner la teinte de la couleur choisie. Valeur à virgule flottante de -4 à 4.</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_DisplayName</source>
        <translation>Ajustement de teinte</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_Tooltip</source>
        <translation>Fait tourner la teinte de la couleur choisie.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_Description</source>
        <translation>Renforce ou atténue la saturation de la couleur choisie. Valeur à virgule flottante de 0 à 4.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_DisplayName</source>
        <translation>Ajustement de saturation</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_Tooltip</source>
        <translation>Renforce ou atténue la saturation de la couleur choisie.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_Description</source>
        <translation>Choisit la couleur dont la teinte et la saturation sont ajustées. Choix parmi : Red, Yellow, Green, Cyan, Blue, Magenta.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_DisplayName</source>
        <translation>Sélecteur d'ajustement couleur</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_Tooltip</source>
        <translation>Choisit la couleur dont la teinte et la saturation sont ajustées.</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_Description</source>
        <translation>Émulation : scène de mire couleur et traitement couleur de la caméra émulée. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_DisplayName</source>
        <translation>Calibrage des couleurs</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_Tooltip</source>
        <translation>Émulation : scène de mire couleur et traitement couleur de la caméra émulée.</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_Description</source>
        <translation>Choisit l'élément de la matrice couleur que règle ColorTransformationValue. Choix parmi 9 valeurs, dont Gain00, Gain01, Gain02, Gain10, Gain11, Gain12.</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_DisplayName</source>
        <translation>Sélecteur d'élément de matrice</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_Tooltip</source>
        <translation>Choisit l'élément de la matrice couleur que règle ColorTransformationValue.</translation>
    </message>
    <message>
        <source>ColorTransformationValue_Description</source>
        <translation>Valeur de l'élément choisi de la matrice qui mélange les canaux. Valeur à virgule flottante de -8 à 8.</translation>
    </message>
    <message>
        <source>ColorTransformationValue_DisplayName</source>
        <translation>Valeur de transformation</translation>
    </message>
    <message>
        <source>ColorTransformationValue_Tooltip</source>
        <translation>Valeur de l'élément choisi de la matrice qui mélange les canaux.</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_Description</source>
        <translation>Octets du descripteur nécessaire au décompresseur ; 0 sans compression. Nombre entier de 0 à 4294967295, par pas de 1. En lecture seule.</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_DisplayName</source>
        <translation>Taille du descripteur</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_Tooltip</source>
        <translation>Octets du descripteur nécessaire au décompresseur ; 0 sans compression.</translation>
    </message>
    <message>
        <source>CompressionDescriptor_Description</source>
        <translation>Description de la compression avec laquelle la visionneuse décompresse les images. Bloc d'octets bruts lu ou écrit en une fois. En lecture seule.</translation>
    </message>
    <message>
        <source>CompressionDescriptor_DisplayName</source>
        <translation>Descripteur de compression</translation>
    </message>
    <message>
        <source>CompressionDescriptor_Tooltip</source>
        <translation>Description de la compression avec laquelle la visionneuse décompresse les images.</translation>
    </message>
    <message>
        <source>DemosaicingMode_Description</source>
        <translation>Méthode qui calcule une image couleur à partir du motif de Bayer. Choix parmi : Simple, Advanced.</translation>
    </message>
    <message>
        <source>DemosaicingMode_DisplayName</source>
        <translation>Mode de dématriçage</translation>
    </message>
    <message>
        <source>DemosaicingMode_Tooltip</source>
        <translation>Méthode qui calcule une image couleur à partir du motif de Bayer.</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Description</source>
        <translation>Version du traitement couleur de la caméra ; le calibrateur de couleurs la vérifie. Nombre entier de 0 à 4294967295, par pas de 1. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_DisplayName</source>
        <translation>Version du traitement couleur</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Tooltip</source>
        <translation>Version du traitement couleur de la caméra ; le calibrateur de couleurs la vérifie.</translation>
    </message>
    <message>
        <source>DeviceControl_Description</source>
        <translation>Identité de la caméra et sa réinitialisation. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>DeviceControl_DisplayName</source>
        <translation>Contrôle de l'appareil</translation>
    </message>
    <message>
        <source>DeviceControl_Tooltip</source>
        <translation>Identité de la caméra et sa réinitialisation.</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_Description</source>
        <translation>Version du micrologiciel ; une mise à jour la modifie. Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_DisplayName</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_Tooltip</source>
        <translation>Version du micrologiciel ; une mise à jour la modifie.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Modèle de la caméra ; les liens de documentation en dépendent. Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Modèle de la caméra ; les liens de documentation en dépendent.</translation>
    </message>
    <message>
        <source>DeviceReset_Description</source>
        <translation>Redémarre la caméra ; il faut ensuite la rouvrir. Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>DeviceReset_DisplayName</source>
        <translation>Réinitialiser l'appareil</translation>
    </message>
    <message>
        <source>DeviceReset_Tooltip</source>
        <translation>Redémarre la caméra ; il faut ensuite la rouvrir.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_Description</source>
        <translation>Version majeure de la convention de nommage suivie par la caméra. Valeur entière. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_DisplayName</source>
        <translation>Version majeure SFNC</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_Tooltip</source>
        <translation>Version majeure de la convention de nommage suivie par la caméra.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_Description</source>
        <translation>Version mineure de la convention de nommage suivie par la caméra. Valeur entière. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_DisplayName</source>
        <translation>Version mineure SFNC</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_Tooltip</source>
        <translation>Version mineure de la convention de nommage suivie par la caméra.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_Description</source>
        <translation>Sous-version de la convention de nommage suivie par la caméra. Valeur entière. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_DisplayName</source>
        <translation>Sous-version SFNC</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_Tooltip</source>
        <translation>Sous-version de la convention de nommage suivie par la caméra.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Numéro de série qui distingue cette caméra de toutes les autres. Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Numéro de série qui distingue cette caméra de toutes les autres.</translation>
    </message>
    <message>
        <source>DeviceTLType_Description</source>
        <translation>Type de liaison par laquelle on joint l'appareil, comme GigE Vision ou USB3 Vision. Choix parmi : GigEVision, CoaXPress, USB3Vision, Custom. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceTLType_DisplayName</source>
        <translation>Type de couche de transport</translation>
    </message>
    <message>
        <source>DeviceTLType_Tooltip</source>
        <translation>Type de liaison par laquelle on joint l'appareil, comme GigE Vision ou USB3 Vision.</translation>
    </message>
    <message>
        <source>DeviceUserID_Description</source>
        <translation>Nom libre que la caméra conserve pour elle-même. Valeur texte.</translation>
    </message>
    <message>
        <source>DeviceUserID_DisplayName</source>
        <translation>ID utilisateur</translation>
    </message>
    <message>
        <source>DeviceUserID_Tooltip</source>
        <translation>Nom libre que la caméra conserve pour elle-même.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Nom du fabricant tel que la caméra l'indique. Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Nom du fabricant</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Nom du fabricant tel que la caméra l'indique.</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Description</source>
        <translation>Émulation : l'image de test ou une mire de 24 plages vue à travers le traitement couleur. Choix parmi : TestImage, ColorChart.</translation>
    </message>
    <message>
        <source>EmulatedColorScene_DisplayName</source>
        <translation>Scène couleur émulée</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Tooltip</source>
        <translation>Émulation : l'image de test ou une mire de 24 plages vue à travers le traitement couleur.</translation>
    </message>
    <message>
        <source>EmulatedFocus_Description</source>
        <translation>Émulation : position de la bague de mise au point ; la mire est nette à 50. Valeur à virgule flottante de 0 à 100.</translation>
    </message>
    <message>
        <source>EmulatedFocus_DisplayName</source>
        <translation>Mise au point émulée</translation>
    </message>
    <message>
        <source>EmulatedFocus_Tooltip</source>
        <translation>Émulation : position de la bague de mise au point ; la mire est nette à 50.</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_Description</source>
        <translation>Émulation : images pour mille perdues en route et livrées en échec. Nombre entier de 0 à 1000, par pas de 1.</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_DisplayName</source>
        <translation>Perte d'images émulée</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_Tooltip</source>
        <translation>Émulation : images pour mille perdues en route et livrées en échec.</translation>
    </message>
    <message>
        <source>EmulatedNoise_Description</source>
        <translation>Émulation : écart type du bruit de la scène de mire, en pas de 8 bits. Valeur à virgule flottante de 0 à 20 (en DN).</translation>
    </message>
    <message>
        <source>EmulatedNoise_DisplayName</source>
        <translation>Bruit émulé</translation>
    </message>
    <message>
        <source>EmulatedNoise_Tooltip</source>
        <translation>Émulation : écart type du bruit de la scène de mire, en pas de 8 bits.</translation>
    </message>
    <message>
        <source>EmulatedScene_Description</source>
        <translation>Émulation : ce que voit la caméra : image de test, champ uniforme ou mire de mise au point. Choix parmi : TestImage, FlatField, FocusTarget.</translation>
    </message>
    <message>
        <source>EmulatedScene_DisplayName</source>
        <translation>Scène émulée</translation>
    </message>
    <message>
        <source>EmulatedScene_Tooltip</source>
        <translation>Émulation : ce que voit la caméra : image de test, champ uniforme ou mire de mise au point.</translation>
    </message>
    <message>
        <source>EmulatedVignetting_Description</source>
        <translation>Émulation : part de la lumière perdue dans les coins du capteur par vignettage. Valeur à virgule flottante de 0 à 0.9.</translation>
    </message>
    <message>
        <source>EmulatedVignetting_DisplayName</source>
        <translation>Vignettage émulé</translation>
    </message>
    <message>
        <source>EmulatedVignetting_Tooltip</source>
        <translation>Émulation : part de la lumière perdue dans les coins du capteur par vignettage.</translation>
    </message>
    <message>
        <source>EmulationControl_Description</source>
        <translation>Réglages propres à la caméra émulée. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>EmulationControl_DisplayName</source>
        <translation>Émulation</translation>
    </message>
    <message>
        <source>EmulationControl_Tooltip</source>
        <translation>Réglages propres à la caméra émulée.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_Continuous_Tooltip</source>
        <translation>Règle Mode d'acquisition sur « Continuous ».</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_MultiFrame_Tooltip</source>
        <translation>Règle Mode d'acquisition sur « MultiFrame ».</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_SingleFrame_Tooltip</source>
        <translation>Règle Mode d'acquisition sur « SingleFrame ».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Blue_Tooltip</source>
        <translation>Règle Sélecteur de canal sur « Blue ».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Green_Tooltip</source>
        <translation>Règle Sélecteur de canal sur « Green ».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Red_Tooltip</source>
        <translation>Règle Sélecteur de canal sur « Red ».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Continuous_Tooltip</source>
        <translation>Règle Balance des blancs automatique sur « Continuous ».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Off_Tooltip</source>
        <translation>Règle Balance des blancs automatique sur « Off ».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Once_Tooltip</source>
        <translation>Règle Balance des blancs automatique sur « Once ».</translation>
    </message>
    <message>
        <source>EnumEntry_BlackLevelSelector_All_Tooltip</source>
        <translation>Règle Sélecteur de niveau de noir sur « All ».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Blue_Tooltip</source>
        <translation>Règle Sélecteur d'ajustement couleur sur « Blue ».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Cyan_Tooltip</source>
        <translation>Règle Sélecteur d'ajustement couleur sur « Cyan ».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Green_Tooltip</source>
        <translation>Règle Sélecteur d'ajustement couleur sur « Green ».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Magenta_Tooltip</source>
        <translation>Règle Sélecteur d'ajustement couleur sur « Magenta ».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Red_Tooltip</source>
        <translation>Règle Sélecteur d'ajustement couleur sur « Red ».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Yellow_Tooltip</source>
        <translation>Règle Sélecteur d'ajustement couleur sur « Yellow ».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain00_Tooltip</source>
        <translation>Règle Sélecteur d'élément de matrice sur « Gain00 ».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain01_Tooltip</source>
        <translation>Règle Sélecteur d'élément de matrice sur « Gain01 ».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain02_Tooltip</source>
        <translation>Règle Sélecteur d'élément de matrice sur « Gain02 ».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain10_Tooltip</source>
        <translation>Règle Sélecteur d'élément de matrice sur « Gain10 ».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain11_Tooltip</source>
        <translation>Règle Sélecteur d'élément de matrice sur « Gain11 ».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain12_Tooltip</source>
        <translation>Règle Sélecteur d'élément de matrice sur « Gain12 ».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain20_Tooltip</source>
        <translation>Règle Sélecteur d'élément de matrice sur « Gain20 ».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain21_Tooltip</source>
        <translation>Règle Sélecteur d'élément de matrice sur « Gain21 ».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain22_Tooltip</source>
        <translation>Règle Sélecteur d'élément de matrice sur « Gain22 ».</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Advanced_Tooltip</source>
        <translation>Règle Mode de dématriçage sur « Advanced ».</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Simple_Tooltip</source>
        <translation>Règle Mode de dématriçage sur « Simple ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_CoaXPress_Tooltip</source>
        <translation>Règle Type de couche de transport sur « CoaXPress ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_Custom_Tooltip</source>
        <translation>Règle Type de couche de transport sur « Custom ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_GigEVision_Tooltip</source>
        <translation>Règle Type de couche de transport sur « GigEVision ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_USB3Vision_Tooltip</source>
        <translation>Règle Type de couche de transport sur « USB3Vision ».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_ColorChart_Tooltip</source>
        <translation>Règle Scène couleur émulée sur « ColorChart ».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_TestImage_Tooltip</source>
        <translation>Règle Scène couleur émulée sur « TestImage ».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FlatField_Tooltip</source>
        <translation>Règle Scène émulée sur « FlatField ».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FocusTarget_Tooltip</source>
        <translation>Règle Scène émulée sur « FocusTarget ».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_TestImage_Tooltip</source>
        <translation>Règle Scène émulée sur « TestImage ».</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Continuous_Tooltip</source>
        <translation>Règle Exposition automatique sur « Continuous ».</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Off_Tooltip</source>
        <translation>Règle Exposition automatique sur « Off ».</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Once_Tooltip</source>
        <translation>Règle Exposition automatique sur « Once ».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_ReadWrite_Tooltip</source>
        <translation>Règle Mode d'ouverture sur « ReadWrite ».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Read_Tooltip</source>
        <translation>Règle Mode d'ouverture sur « Read ».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Write_Tooltip</source>
        <translation>Règle Mode d'ouverture sur « Write ».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Close_Tooltip</source>
        <translation>Règle Opération de fichier sur « Close ».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Delete_Tooltip</source>
        <translation>Règle Opération de fichier sur « Delete ».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Open_Tooltip</source>
        <translation>Règle Opération de fichier sur « Open ».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Read_Tooltip</source>
        <translation>Règle Opération de fichier sur « Read ».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Write_Tooltip</source>
        <translation>Règle Opération de fichier sur « Write ».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Failure_Tooltip</source>
        <translation>Règle État de l'opération sur « Failure ».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Success_Tooltip</source>
        <translation>Règle État de l'opération sur « Success ».</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Firmware_Tooltip</source>
        <translation>Règle Sélecteur de fichier sur « Firmware ».</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Shadefix_Tooltip</source>
        <translation>Règle Sélecteur de fichier sur « Shadefix ».</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_UserData_Tooltip</source>
        <translation>Règle Sélecteur de fichier sur « UserData ».</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Continuous_Tooltip</source>
        <translation>Règle Gain automatique sur « Continuous ».</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Off_Tooltip</source>
        <translation>Règle Gain automatique sur « Off ».</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Once_Tooltip</source>
        <translation>Règle Gain automatique sur « Once ».</translation>
    </message>
    <message>
        <source>EnumEntry_GainSelector_All_Tooltip</source>
        <translation>Règle Sélecteur de gain sur « All ».</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossless_Tooltip</source>
        <translation>Règle Mode de compression sur « Lossless ».</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossy_Tooltip</source>
        <translation>Règle Mode de compression sur « Lossy ».</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Off_Tooltip</source>
        <translation>Règle Mode de compression sur « Off ».</translation>
    </message>
    <message>
        <source>EnumEntry_LUTSelector_Luminance_Tooltip</source>
        <translation>Règle Sélecteur de LUT sur « Luminance ».</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Daylight5000K_Tooltip</source>
        <translation>Règle Préréglage de source lumineuse sur « Daylight5000K ».</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Off_Tooltip</source>
        <translation>Règle Préréglage de source lumineuse sur « Off ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BGR8_Tooltip</source>
        <translation>Règle Format de pixel sur « BGR8 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerBG10 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10p_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerBG10p ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12Packed_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerBG12Packed ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerBG12 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12p_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerBG12p ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG16_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerBG16 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG8_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerBG8 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerGB10 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10p_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerGB10p ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12Packed_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerGB12Packed ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerGB12 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12p_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerGB12p ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB16_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerGB16 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB8_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerGB8 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerGR10 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10p_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerGR10p ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12Packed_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerGR12Packed ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerGR12 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12p_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerGR12p ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR16_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerGR16 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR8_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerGR8 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerRG10 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10p_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerRG10p ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12Packed_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerRG12Packed ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerRG12 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12p_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerRG12p ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG16_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerRG16 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG8_Tooltip</source>
        <translation>Règle Format de pixel sur « BayerRG8 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10Packed_Tooltip</source>
        <translation>Règle Format de pixel sur « Mono10Packed ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10_Tooltip</source>
        <translation>Règle Format de pixel sur « Mono10 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10p_Tooltip</source>
        <translation>Règle Format de pixel sur « Mono10p ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12Packed_Tooltip</source>
        <translation>Règle Format de pixel sur « Mono12Packed ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12_Tooltip</source>
        <translation>Règle Format de pixel sur « Mono12 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12p_Tooltip</source>
        <translation>Règle Format de pixel sur « Mono12p ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono16_Tooltip</source>
        <translation>Règle Format de pixel sur « Mono16 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono8_Tooltip</source>
        <translation>Règle Format de pixel sur « Mono8 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_RGB8_Tooltip</source>
        <translation>Règle Format de pixel sur « RGB8 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YCbCr422_8_Tooltip</source>
        <translation>Règle Format de pixel sur « YCbCr422_8 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_Tooltip</source>
        <translation>Règle Format de pixel sur « YUV422_8 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_UYVY_Tooltip</source>
        <translation>Règle Format de pixel sur « YUV422_8_UYVY ».</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_Off_Tooltip</source>
        <translation>Règle Mode de correction sur « Off ».</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_On_Tooltip</source>
        <translation>Règle Mode de correction sur « On ».</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Off_Tooltip</source>
        <translation>Règle Image de test sur « Off ».</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage1_Tooltip</source>
        <translation>Règle Image de test sur « Testimage1 ».</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage2_Tooltip</source>
        <translation>Règle Image de test sur « Testimage2 ».</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Off_Tooltip</source>
        <translation>Règle Plage tonale automatique sur « Off ».</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Once_Tooltip</source>
        <translation>Règle Plage tonale automatique sur « Once ».</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_Off_Tooltip</source>
        <translation>Règle Plage tonale sur « Off ».</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_On_Tooltip</source>
        <translation>Règle Plage tonale sur « On ».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_Off_Tooltip</source>
        <translation>Règle Mode de déclenchement sur « Off ».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_On_Tooltip</source>
        <translation>Règle Mode de déclenchement sur « On ».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSelector_FrameStart_Tooltip</source>
        <translation>Règle Sélecteur de déclencheur sur « FrameStart ».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Action1_Tooltip</source>
        <translation>Règle Source de déclenchement sur « Action1 ».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Line1_Tooltip</source>
        <translation>Règle Source de déclenchement sur « Line1 ».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Software_Tooltip</source>
        <translation>Règle Source de déclenchement sur « Software ».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_Default_Tooltip</source>
        <translation>Règle Jeu par défaut sur « Default ».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet1_Tooltip</source>
        <translation>Règle Jeu par défaut sur « User Set 1 ».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet2_Tooltip</source>
        <translation>Règle Jeu par défaut sur « User Set 2 ».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet3_Tooltip</source>
        <translation>Règle Jeu par défaut sur « User Set 3 ».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_Default_Tooltip</source>
        <translation>Règle Sélecteur de jeu utilisateur sur « Default ».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet1_Tooltip</source>
        <translation>Règle Sélecteur de jeu utilisateur sur « User Set 1 ».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet2_Tooltip</source>
        <translation>Règle Sélecteur de jeu utilisateur sur « User Set 2 ».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet3_Tooltip</source>
        <translation>Règle Sélecteur de jeu utilisateur sur « User Set 3 ».</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_Linear_Tooltip</source>
        <translation>Règle Mode de contraste sur « Linear ».</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_SCurve_Tooltip</source>
        <translation>Règle Mode de contraste sur « SCurve ».</translation>
    </message>
    <message>
        <source>ExposureAuto_Description</source>
        <translation>Ajuste le temps d'exposition vers la luminosité cible, une fois ou en continu. Choix parmi : Off, Continuous, Once.</translation>
    </message>
    <message>
        <source>ExposureAuto_DisplayName</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>ExposureAuto_Tooltip</source>
        <translation>Ajuste le temps d'exposition vers la luminosité cible, une fois ou en continu.</translation>
    </message>
    <message>
        <source>ExposureTime_Description</source>
        <translation>Durée pendant laquelle les pixels captent la lumière ; plus long, l'image est plus claire. Valeur à virgule flottante (en µs).</translation>
    </message>
    <message>
        <source>ExposureTime_DisplayName</source>
        <translation>Temps d'exposition</translation>
    </message>
    <message>
        <source>ExposureTime_Tooltip</source>
        <translation>Durée pendant laquelle les pixels captent la lumière ; plus long, l'image est plus claire.</translation>
    </message>
    <message>
        <source>FileAccessBuffer_Description</source>
        <translation>Tampon par lequel passent les données de chaque lecture et écriture. Bloc d'octets bruts lu ou écrit en une fois.</translation>
    </message>
    <message>
        <source>FileAccessBuffer_DisplayName</source>
        <translation>Tampon d'accès</translation>
    </message>
    <message>
        <source>FileAccessBuffer_Tooltip</source>
        <translation>Tampon par lequel passent les données de chaque lecture et écriture.</translation>
    </message>
    <message>
        <source>FileAccessControl_Description</source>
        <translation>Lecture et écriture des fichiers que conserve la caméra. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>FileAccessControl_DisplayName</source>
        <translation>Accès aux fichiers</translation>
    </message>
    <message>
        <source>FileAccessControl_Tooltip</source>
        <translation>Lecture et écriture des fichiers que conserve la caméra.</translation>
    </message>
    <message>
        <source>FileAccessLength_Description</source>
        <translation>Nombre d'octets de la prochaine lecture ou écriture. Nombre entier de 0 à 1024 (en B), par pas de 1.</translation>
    </message>
    <message>
        <source>FileAccessLength_DisplayName</source>
        <translation>Longueur d'accès</translation>
    </message>
    <message>
        <source>FileAccessLength_Tooltip</source>
        <translation>Nombre d'octets de la prochaine lecture ou écriture.</translation>
    </message>
    <message>
        <source>FileAccessOffset_Description</source>
        <translation>Position dans le fichier où commence la prochaine lecture ou écriture. Nombre entier de 0 à 16777216 (en B), par pas de 1.</translation>
    </message>
    <message>
        <source>FileAccessOffset_DisplayName</source>
        <translation>Décalage d'accès</translation>
    </message>
    <message>
        <source>FileAccessOffset_Tooltip</source>
        <translation>Position dans le fichier où commence la prochaine lecture ou écriture.</translation>
    </message>
    <message>
        <source>FileOpenMode_Description</source>
        <translation>Indique si le fichier est ouvert en lecture ou en écriture. Choix parmi : Read, Write, ReadWrite.</translation>
    </message>
    <message>
        <source>FileOpenMode_DisplayName</source>
        <translation>Mode d'ouverture</translation>
    </message>
    <message>
        <source>FileOpenMode_Tooltip</source>
        <translation>Indique si le fichier est ouvert en lecture ou en écriture.</translation>
    </message>
    <message>
        <source>FileOperationExecute_Description</source>
        <translation>Exécute l'opération choisie sur le fichier choisi. Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>FileOperationExecute_DisplayName</source>
        <translation>Exécuter l'opération</translation>
    </message>
    <message>
        <source>FileOperationExecute_Tooltip</source>
        <translation>Exécute l'opération choisie sur le fichier choisi.</translation>
    </message>
    <message>
        <source>FileOperationResult_Description</source>
        <translation>Nombre d'octets lus ou écrits par la dernière opération. Nombre entier de 0 à 4294967295, par pas de 1. En lecture seule.</translation>
    </message>
    <message>
        <source>FileOperationResult_DisplayName</source>
        <translation>Résultat de l'opération</translation>
    </message>
    <message>
        <source>FileOperationResult_Tooltip</source>
        <translation>Nombre d'octets lus ou écrits par la dernière opération.</translation>
    </message>
    <message>
        <source>FileOperationSelector_Description</source>
        <translation>Opération qu'exécute FileOperationExecute : ouvrir, lire, écrire, fermer ou supprimer. Choix parmi : Open, Close, Read, Write, Delete.</translation>
    </message>
    <message>
        <source>FileOperationSelector_DisplayName</source>
        <translation>Opération de fichier</translation>
    </message>
    <message>
        <source>FileOperationSelector_Tooltip</source>
        <translation>Opération qu'exécute FileOperationExecute : ouvrir, lire, écrire, fermer ou supprimer.</translation>
    </message>
    <message>
        <source>FileOperationStatus_Description</source>
        <translation>Issue de la dernière opération : succès ou échec. Choix parmi : Success, Failure. En lecture seule.</translation>
    </message>
    <message>
        <source>FileOperationStatus_DisplayName</source>
        <translation>État de l'opération</translation>
    </message>
    <message>
        <source>FileOperationStatus_Tooltip</source>
        <translation>Issue de la dernière opération : succès ou échec.</translation>
    </message>
    <message>
        <source>FileSelector_Description</source>
        <translation>Fichier de la caméra sur lequel agissent les opérations. Choix parmi : UserData, Shadefix, Firmware.</translation>
    </message>
    <message>
        <source>FileSelector_DisplayName</source>
        <translation>Sélecteur de fichier</translation>
    </message>
    <message>
        <source>FileSelector_Tooltip</source>
        <translation>Fichier de la caméra sur lequel agissent les opérations.</translation>
    </message>
    <message>
        <source>FileSize_Description</source>
        <translation>Taille du fichier choisi en octets. Nombre entier de 0 à 4294967295, par pas de 1. En lecture seule.</translation>
    </message>
    <message>
        <source>FileSize_DisplayName</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>FileSize_Tooltip</source>
        <translation>Taille du fichier choisi en octets.</translation>
    </message>
    <message>
        <source>GainAuto_Description</source>
        <translation>Ajoute du gain quand l'exposition seule n'atteint pas la luminosité cible. Choix parmi : Off, Continuous, Once.</translation>
    </message>
    <message>
        <source>GainAuto_DisplayName</source>
        <translation>Gain automatique</translation>
    </message>
    <message>
        <source>GainAuto_Tooltip</source>
        <translation>Ajoute du gain quand l'exposition seule n'atteint pas la luminosité cible.</translation>
    </message>
    <message>
        <source>GainSelector_Description</source>
        <translation>Choisit le gain que règle Gain. Choix parmi : All.</translation>
    </message>
    <message>
        <source>GainSelector_DisplayName</source>
        <translation>Sélecteur de gain</translation>
    </message>
    <message>
        <source>GainSelector_Tooltip</source>
        <translation>Choisit le gain que règle Gain.</translation>
    </message>
    <message>
        <source>Gain_Description</source>
        <translation>Amplifie le signal d'image ; des valeurs élevées éclaircissent l'image et ajoutent du bruit. Valeur à virgule flottante (en dB).</translation>
    </message>
    <message>
        <source>Gain_DisplayName</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Gain_Tooltip</source>
        <translation>Amplifie le signal d'image ; des valeurs élevées éclaircissent l'image et ajoutent du bruit.</translation>
    </message>
    <message>
        <source>Gamma_Description</source>
        <translation>Courbe la réponse en luminosité : sous 1 les tons moyens s'éclaircissent, au-dessus ils s'assombrissent. Valeur à virgule flottante.</translation>
    </message>
    <message>
        <source>Gamma_DisplayName</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>Courbe la réponse en luminosité : sous 1 les tons moyens s'éclaircissent, au-dessus ils s'assombrissent.</translation>
    </message>
    <message>
        <source>Height_Description</source>
        <translation>Hauteur de l'image fournie ; avec OffsetY elle choisit les lignes lues. Valeur entière.</translation>
    </message>
    <message>
        <source>Height_DisplayName</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Height_Tooltip</source>
        <translation>Hauteur de l'image fournie ; avec OffsetY elle choisit les lignes lues.</translation>
    </message>
    <message>
        <source>ImageCompressionControl_Description</source>
        <translation>Compression des images en sortie de la caméra. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>ImageCompressionControl_DisplayName</source>
        <translation>Compression d'image</translation>
    </message>
    <message>
        <source>ImageCompressionControl_Tooltip</source>
        <translation>Compression des images en sortie de la caméra.</translation>
    </message>
    <message>
        <source>ImageCompressionMode_Description</source>
        <translation>Type de compression ; la visionneuse décompresse les images avant de les afficher. Choix parmi : Off, Lossless, Lossy.</translation>
    </message>
    <message>
        <source>ImageCompressionMode_DisplayName</source>
        <translation>Mode de compression</translation>
    </message>
    <message>
        <source>ImageCompressionMode_Tooltip</source>
        <translation>Type de compression ; la visionneuse décompresse les images avant de les afficher.</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_Description</source>
        <translation>Taille compressée maximale en pour cent de l'image ; au-delà l'image part non compressée. Valeur à virgule flottante de 1 à 100 (en %).</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_DisplayName</source>
        <translation>Taux de compression</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_Tooltip</source>
        <translation>Taille compressée maximale en pour cent de l'image ; au-delà l'image part non compressée.</translation>
    </message>
    <message>
        <source>ImageFormatControl_Description</source>
        <translation>Taille, position et format de pixel de l'image. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>ImageFormatControl_DisplayName</source>
        <translation>Format d'image</translation>
    </message>
    <message>
        <source>ImageFormatControl_Tooltip</source>
        <translation>Taille, position et format de pixel de l'image.</translation>
    </message>
    <message>
        <source>LUTEnable_Description</source>
        <translation>Applique la table de luminance (émulation : une courbe de contraste). Interrupteur : coché signifie activé, décoché désactivé.</translation>
    </message>
    <message>
        <source>LUTEnable_DisplayName</source>
        <translation>Activer la LUT</translation>
    </message>
    <message>
        <source>LUTEnable_Tooltip</source>
        <translation>Applique la table de luminance (émulation : une courbe de contraste).</translation>
    </message>
    <message>
        <source>LUTSelector_Description</source>
        <translation>Choisit la table de correspondance concernée par les réglages LUT. Choix parmi : Luminance.</translation>
    </message>
    <message>
        <source>LUTSelector_DisplayName</source>
        <translation>Sélecteur de LUT</translation>
    </message>
    <message>
        <source>LUTSelector_Tooltip</source>
        <translation>Choisit la table de correspondance concernée par les réglages LUT.</translation>
    </message>
    <message>
        <source>LightSourcePreset_Description</source>
        <translation>Correction couleur pour une source connue, par exemple la lumière du jour à 5000 K. Choix parmi : Off, Daylight5000K.</translation>
    </message>
    <message>
        <source>LightSourcePreset_DisplayName</source>
        <translation>Préréglage de source lumineuse</translation>
    </message>
    <message>
        <source>LightSourcePreset_Tooltip</source>
        <translation>Correction couleur pour une source connue, par exemple la lumière du jour à 5000 K.</translation>
    </message>
    <message>
        <source>OffsetX_Description</source>
        <translation>Première colonne du capteur lue, comptée depuis la gauche. Nombre entier de 0 à 0, par pas de 8.</translation>
    </message>
    <message>
        <source>OffsetX_DisplayName</source>
        <translation>Décalage X</translation>
    </message>
    <message>
        <source>OffsetX_Tooltip</source>
        <translation>Première colonne du capteur lue, comptée depuis la gauche.</translation>
    </message>
    <message>
        <source>OffsetY_Description</source>
        <translation>Première ligne du capteur lue, comptée depuis le haut. Valeur entière.</translation>
    </message>
    <message>
        <source>OffsetY_DisplayName</source>
        <translation>Décalage Y</translation>
    </message>
    <message>
        <source>OffsetY_Tooltip</source>
        <translation>Première ligne du capteur lue, comptée depuis le haut.</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_Description</source>
        <translation>Émulation : scène, vignettage et mise au point de l'optique émulée. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_DisplayName</source>
        <translation>Émulation optique</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_Tooltip</source>
        <translation>Émulation : scène, vignettage et mise au point de l'optique émulée.</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>Octets d'un tampon pour une image avec les réglages actuels. Valeur entière. En lecture seule.</translation>
    </message>
    <message>
        <source>PayloadSize_DisplayName</source>
        <translation>Taille de la charge utile</translation>
    </message>
    <message>
        <source>PayloadSize_Tooltip</source>
        <translation>Octets d'un tampon pour une image avec les réglages actuels.</translation>
    </message>
    <message>
        <source>PixelFormat_Description</source>
        <translation>Structure de chaque pixel de l'image fournie : couleur, motif de Bayer et profondeur de bits. Choix parmi 41 valeurs, dont Mono8, Mono10, Mono10p, Mono12, Mono12p, Mono16.</translation>
    </message>
    <message>
        <source>PixelFormat_DisplayName</source>
        <translation>Format de pixel</translation>
    </message>
    <message>
        <source>PixelFormat_Tooltip</source>
        <translation>Structure de chaque pixel de l'image fournie : couleur, motif de Bayer et profondeur de bits.</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Description</source>
        <translation>Cadence qui résulte de l'exposition, de la taille d'image et de la limite. Valeur à virgule flottante de -1.79769e+308 à 1.79769e+308. En lecture seule.</translation>
    </message>
    <message>
        <source>ResultingFrameRate_DisplayName</source>
        <translation>Cadence résultante</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Tooltip</source>
        <translation>Cadence qui résulte de l'exposition, de la taille d'image et de la limite.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Toutes les catégories de la caméra. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Racine</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Toutes les catégories de la caméra.</translation>
    </message>
    <message>
        <source>SensorHeight_Description</source>
        <translation>Nombre de lignes de pixels du capteur entier. Valeur entière. En lecture seule.</translation>
    </message>
    <message>
        <source>SensorHeight_DisplayName</source>
        <translation>Hauteur du capteur</translation>
    </message>
    <message>
        <source>SensorHeight_Tooltip</source>
        <translation>Nombre de lignes de pixels du capteur entier.</translation>
    </message>
    <message>
        <source>SensorWidth_Description</source>
        <translation>Nombre de colonnes de pixels du capteur entier. Valeur entière. En lecture seule.</translation>
    </message>
    <message>
        <source>SensorWidth_DisplayName</source>
        <translation>Largeur du capteur</translation>
    </message>
    <message>
        <source>SensorWidth_Tooltip</source>
        <translation>Nombre de colonnes de pixels du capteur entier.</translation>
    </message>
    <message>
        <source>ShadefixControl_Description</source>
        <translation>Correction de la baisse de luminosité vers les coins. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>ShadefixControl_DisplayName</source>
        <translation>Correction du vignettage</translation>
    </message>
    <message>
        <source>ShadefixControl_Tooltip</source>
        <translation>Correction de la baisse de luminosité vers les coins.</translation>
    </message>
    <message>
        <source>ShadefixLoad_Description</source>
        <translation>Charge la table de correction du fichier caméra « Shadefix ». Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>ShadefixLoad_DisplayName</source>
        <translation>Charger la correction</translation>
    </message>
    <message>
        <source>ShadefixLoad_Tooltip</source>
        <translation>Charge la table de correction du fichier caméra « Shadefix ».</translation>
    </message>
    <message>
        <source>ShadefixMode_Description</source>
        <translation>Activé applique la table de correction chargée à chaque image. Choix parmi : Off, On.</translation>
    </message>
    <message>
        <source>ShadefixMode_DisplayName</source>
        <translation>Mode de correction</translation>
    </message>
    <message>
        <source>ShadefixMode_Tooltip</source>
        <translation>Activé applique la table de correction chargée à chaque image.</translation>
    </message>
    <message>
        <source>TestImageSelector_Description</source>
        <translation>Choisit une image de test que la caméra envoie à la place de l'image du capteur. Choix parmi : Off, Testimage1, Testimage2.</translation>
    </message>
    <message>
        <source>TestImageSelector_DisplayName</source>
        <translation>Image de test</translation>
    </message>
    <message>
        <source>TestImageSelector_Tooltip</source>
        <translation>Choisit une image de test que la caméra envoie à la place de l'image du capteur.</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Description</source>
        <translation>Ajuste une fois la plage tonale à l'image actuelle. Choix parmi : Off, Once.</translation>
    </message>
    <message>
        <source>TonalRangeAuto_DisplayName</source>
        <translation>Plage tonale automatique</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Tooltip</source>
        <translation>Ajuste une fois la plage tonale à l'image actuelle.</translation>
    </message>
    <message>
        <source>TonalRangeEnable_Description</source>
        <translation>Active ou désactive l'ajustement de la plage tonale. Choix parmi : Off, On.</translation>
    </message>
    <message>
        <source>TonalRangeEnable_DisplayName</source>
        <translation>Plage tonale</translation>
    </message>
    <message>
        <source>TonalRangeEnable_Tooltip</source>
        <translation>Active ou désactive l'ajustement de la plage tonale.</translation>
    </message>
    <message>
        <source>TransportLayerControl_Description</source>
        <translation>Réglages de la liaison entre caméra et ordinateur. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>TransportLayerControl_DisplayName</source>
        <translation>Couche de transport</translation>
    </message>
    <message>
        <source>TransportLayerControl_Tooltip</source>
        <translation>Réglages de la liaison entre caméra et ordinateur.</translation>
    </message>
    <message>
        <source>TriggerMode_Description</source>
        <translation>Activé, chaque image ne commence que sur un déclenchement. Choix parmi : Off, On.</translation>
    </message>
    <message>
        <source>TriggerMode_DisplayName</source>
        <translation>Mode de déclenchement</translation>
    </message>
    <message>
        <source>TriggerMode_Tooltip</source>
        <translation>Activé, chaque image ne commence que sur un déclenchement.</translation>
    </message>
    <message>
        <source>TriggerSelector_Description</source>
        <translation>Choisit le déclencheur auquel s'appliquent les autres réglages. Choix parmi : FrameStart.</translation>
    </message>
    <message>
        <source>TriggerSelector_DisplayName</source>
        <translation>Sélecteur de déclencheur</translation>
    </message>
    <message>
        <source>TriggerSelector_Tooltip</source>
        <translation>Choisit le déclencheur auquel s'appliquent les autres réglages.</translation>
    </message>
    <message>
        <source>TriggerSoftware_Description</source>
        <translation>Déclenche une fois le déclencheur choisi par logiciel. Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>TriggerSoftware_DisplayName</source>
        <translation>Déclenchement logiciel</translation>
    </message>
    <message>
        <source>TriggerSoftware_Tooltip</source>
        <translation>Déclenche une fois le déclencheur choisi par logiciel.</translation>
    </message>
    <message>
        <source>TriggerSource_Description</source>
        <translation>Signal qui déclenche le déclencheur choisi. Choix parmi : Software, Action1, Line1.</translation>
    </message>
    <message>
        <source>TriggerSource_DisplayName</source>
        <translation>Source de déclenchement</translation>
    </message>
    <message>
        <source>TriggerSource_Tooltip</source>
        <translation>Signal qui déclenche le déclencheur choisi.</translation>
    </message>
    <message>
        <source>UserSetDefault_Description</source>
        <translation>Jeu que la caméra charge à la mise sous tension. Choix parmi : Default, User Set 1, User Set 2, User Set 3.</translation>
    </message>
    <message>
        <source>UserSetDefault_DisplayName</source>
        <translation>Jeu par défaut</translation>
    </message>
    <message>
        <source>UserSetDefault_Tooltip</source>
        <translation>Jeu que la caméra charge à la mise sous tension.</translation>
    </message>
    <message>
        <source>UserSetLoad_Description</source>
        <translation>Charge dans la caméra les réglages du jeu choisi. Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>UserSetLoad_DisplayName</source>
        <translation>Charger le jeu</translation>
    </message>
    <message>
        <source>UserSetLoad_Tooltip</source>
        <translation>Charge dans la caméra les réglages du jeu choisi.</translation>
    </message>
    <message>
        <source>UserSetSave_Description</source>
        <translation>Enregistre les réglages actuels dans le jeu choisi. Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>UserSetSave_DisplayName</source>
        <translation>Enregistrer le jeu</translation>
    </message>
    <message>
        <source>UserSetSave_Tooltip</source>
        <translation>Enregistre les réglages actuels dans le jeu choisi.</translation>
    </message>
    <message>
        <source>UserSetSelector_Description</source>
        <translation>Choisit le jeu de réglages concerné par le chargement et l'enregistrement. Choix parmi : Default, User Set 1, User Set 2, User Set 3.</translation>
    </message>
    <message>
        <source>UserSetSelector_DisplayName</source>
        <translation>Sélecteur de jeu utilisateur</translation>
    </message>
    <message>
        <source>UserSetSelector_Tooltip</source>
        <translation>Choisit le jeu de réglages concerné par le chargement et l'enregistrement.</translation>
    </message>
    <message>
        <source>VdkContrastMode_Description</source>
        <translation>Forme de la courbe de contraste : linéaire ou en S. Choix parmi : SCurve, Linear.</translation>
    </message>
    <message>
        <source>VdkContrastMode_DisplayName</source>
        <translation>Mode de contraste</translation>
    </message>
    <message>
        <source>VdkContrastMode_Tooltip</source>
        <translation>Forme de la courbe de contraste : linéaire ou en S.</translation>
    </message>
    <message>
        <source>Width_Description</source>
        <translation>Largeur de l'image fournie ; avec OffsetX elle choisit les colonnes lues. Valeur entière.</translation>
    </message>
    <message>
        <source>Width_DisplayName</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Width_Tooltip</source>
        <translation>Largeur de l'image fournie ; avec OffsetX elle choisit les colonnes lues.</translation>
    </message>
    <message>
        <source>ZeltoCppEnumType</source>
        <translation>Type énuméré C++</translation>
    </message>
    <message>
        <source>ZeltoCppEnumValue</source>
        <translation>Valeur énumérée C++</translation>
    </message>
    <message>
        <source>ZeltoCppSampleCode</source>
        <translation>Exemple de code C++</translation>
    </message>
    <message>
        <source>ZeltoGetHelp</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>ZeltoInterfaceType</source>
        <translation>Type d'interface</translation>
    </message>
    <message>
        <source>ZeltoNodeName</source>
        <translation>Nom du nœud</translation>
    </message>
    <message>
        <source>ZeltoPossibleValues</source>
        <translation>Valeurs possibles</translation>
    </message>
    <message>
        <source>ZeltoSymbolicName</source>
        <translation>Nom symbolique</translation>
    </message>
</context>
<context>
    <name>HostTransportLayer</name>
    <message>
        <source>DeviceControl_Description</source>
        <translation>Identité de la caméra et sa réinitialisation. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>DeviceControl_DisplayName</source>
        <translation>Contrôle de l'appareil</translation>
    </message>
    <message>
        <source>DeviceControl_Tooltip</source>
        <translation>Identité de la caméra et sa réinitialisation.</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>Identifiant sous lequel la couche de transport répertorie l'appareil. Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceID_DisplayName</source>
        <translation>ID de l'appareil</translation>
    </message>
    <message>
        <source>DeviceID_Tooltip</source>
        <translation>Identifiant sous lequel la couche de transport répertorie l'appareil.</translation>
    </message>
    <message>
        <source>DeviceInformation_Description</source>
        <translation>Données sous lesquelles la couche de transport connaît l'appareil. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>DeviceInformation_DisplayName</source>
        <translation>Informations sur l'appareil</translation>
    </message>
    <message>
        <source>DeviceInformation_Tooltip</source>
        <translation>Données sous lesquelles la couche de transport connaît l'appareil.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Modèle de la caméra ; les liens de documentation en dépendent. Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Modèle de la caméra ; les liens de documentation en dépendent.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Numéro de série qui distingue cette caméra de toutes les autres. Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Numéro de série qui distingue cette caméra de toutes les autres.</translation>
    </message>
    <message>
        <source>DeviceTLType_Description</source>
        <translation>Type de liaison par laquelle on joint l'appareil, comme GigE Vision ou USB3 Vision. Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceTLType_DisplayName</source>
        <translation>Type de couche de transport</translation>
    </message>
    <message>
        <source>DeviceTLType_Tooltip</source>
        <translation>Type de liaison par laquelle on joint l'appareil, comme GigE Vision ou USB3 Vision.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Nom du fabricant tel que la caméra l'indique. Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Nom du fabricant</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Nom du fabricant tel que la caméra l'indique.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Toutes les catégories de la caméra. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Racine</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Toutes les catégories de la caméra.</translation>
    </message>
</context>
<context>
    <name>ImageFormatConverter</name>
    <message>
        <source>Gamma_Description</source>
        <translation>Courbe la réponse en luminosité : sous 1 les tons moyens s'éclaircissent, au-dessus ils s'assombrissent. Valeur à virgule flottante de 0.1 à 10.</translation>
    </message>
    <message>
        <source>Gamma_DisplayName</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>Courbe la réponse en luminosité : sous 1 les tons moyens s'éclaircissent, au-dessus ils s'assombrissent.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Toutes les catégories de la caméra. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Racine</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Toutes les catégories de la caméra.</translation>
    </message>
</context>
<context>
    <name>Interface</name>
    <message>
        <source>DeviceID_Description</source>
        <translation>Identifiant sous lequel la couche de transport répertorie l'appareil. Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceID_DisplayName</source>
        <translation>ID de l'appareil</translation>
    </message>
    <message>
        <source>DeviceID_Tooltip</source>
        <translation>Identifiant sous lequel la couche de transport répertorie l'appareil.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Modèle de la caméra ; les liens de documentation en dépendent. Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Modèle de la caméra ; les liens de documentation en dépendent.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Numéro de série qui distingue cette caméra de toutes les autres. Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Numéro de série qui distingue cette caméra de toutes les autres.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Nom du fabricant tel que la caméra l'indique. Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Nom du fabricant</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Nom du fabricant tel que la caméra l'indique.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Toutes les catégories de la caméra. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Racine</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Toutes les catégories de la caméra.</translation>
    </message>
</context>
<context>
    <name>StreamGrabber</name>
    <message>
        <source>EmulationControl_Description</source>
        <translation>Réglages propres à la caméra émulée. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>EmulationControl_DisplayName</source>
        <translation>Émulation</translation>
    </message>
    <message>
        <source>EmulationControl_Tooltip</source>
        <translation>Réglages propres à la caméra émulée.</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Description</source>
        <translation>Nombre de tampons que le flux prépare pour les images entrantes. Valeur entière.</translation>
    </message>
    <message>
        <source>MaxNumBuffer_DisplayName</source>
        <translation>Nombre max. de tampons</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Tooltip</source>
        <translation>Nombre de tampons que le flux prépare pour les images entrantes.</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>Octets d'un tampon pour une image avec les réglages actuels. Nombre entier de 0 à 9.22337e+18, par pas de 1. En lecture seule.</translation>
    </message>
    <message>
        <source>PayloadSize_DisplayName</source>
        <translation>Taille de la charge utile</translation>
    </message>
    <message>
        <source>PayloadSize_Tooltip</source>
        <translation>Octets d'un tampon pour une image avec les réglages actuels.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Toutes les catégories de la caméra. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Racine</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Toutes les catégories de la caméra.</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_Description</source>
        <translation>Images perdues faute de tampon disponible. Nombre entier de 0 à 9.22337e+18, par pas de 1. En lecture seule.</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_DisplayName</source>
        <translation>Manques de tampon</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_Tooltip</source>
        <translation>Images perdues faute de tampon disponible.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_Description</source>
        <translation>Tampons arrivés avec une erreur, par exemple incomplets. Nombre entier de 0 à 9.22337e+18, par pas de 1. En lecture seule.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_DisplayName</source>
        <translation>Tampons en échec</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_Tooltip</source>
        <translation>Tampons arrivés avec une erreur, par exemple incomplets.</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Description</source>
        <translation>Tampons livrés depuis l'ouverture du flux. Nombre entier de 0 à 9.22337e+18, par pas de 1. En lecture seule.</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_DisplayName</source>
        <translation>Total des tampons</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Tooltip</source>
        <translation>Tampons livrés depuis l'ouverture du flux.</translation>
    </message>
    <message>
        <source>Statistics_Description</source>
        <translation>Compteurs du flux d'images depuis son ouverture. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>Statistics_DisplayName</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statistics_Tooltip</source>
        <translation>Compteurs du flux d'images depuis son ouverture.</translation>
    </message>
    <message>
        <source>StreamInformation_Description</source>
        <translation>Données du flux d'images de l'appareil. Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>StreamInformation_DisplayName</source>
        <translation>Informations du flux</translation>
    </message>
    <message>
        <source>StreamInformation_Tooltip</source>
        <translation>Données du flux d'images de l'appareil.</translation>
    </message>
</context>
</TS>
