<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message>
        <source>NumBuffer_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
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
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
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
        <translation>Interrupteur : coché signifie activé, décoché désactivé.</translation>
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
        <translation>Valeur à virgule flottante (en Hz).</translation>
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
        <translation>Choix parmi des valeurs ; lesquelles dépend de la caméra.</translation>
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
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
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
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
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
        <source>ActionControl_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>ActionControl_DisplayName</source>
        <translation>Commandes d'action</translation>
    </message>
    <message>
        <source>ActionControl_Tooltip</source>
        <translation>Clés et groupes auxquels la caméra réagit pour les commandes d'action.</translation>
    </message>
    <message>
        <source>ActionDeviceKey_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
    </message>
    <message>
        <source>ActionDeviceKey_DisplayName</source>
        <translation>Clé d'appareil d'action</translation>
    </message>
    <message>
        <source>ActionDeviceKey_Tooltip</source>
        <translation>Clé qu'une commande d'action doit porter pour que la caméra l'exécute.</translation>
    </message>
    <message>
        <source>ActionGroupKey_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
    </message>
    <message>
        <source>ActionGroupKey_DisplayName</source>
        <translation>Clé de groupe d'action</translation>
    </message>
    <message>
        <source>ActionGroupKey_Tooltip</source>
        <translation>Groupe auquel appartient la caméra pour l'action choisie.</translation>
    </message>
    <message>
        <source>ActionGroupMask_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
    </message>
    <message>
        <source>ActionGroupMask_DisplayName</source>
        <translation>Masque de groupe d'action</translation>
    </message>
    <message>
        <source>ActionGroupMask_Tooltip</source>
        <translation>Masque de bits auquel est comparé le groupe d'une commande.</translation>
    </message>
    <message>
        <source>ActionSelector_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
    </message>
    <message>
        <source>ActionSelector_DisplayName</source>
        <translation>Sélecteur d'action</translation>
    </message>
    <message>
        <source>ActionSelector_Tooltip</source>
        <translation>Choisit l'action dont on règle la clé de groupe et le masque.</translation>
    </message>
    <message>
        <source>AnalogControl_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <translation>Valeur à virgule flottante de {min} à {max} (en µs).</translation>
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
        <translation>Valeur à virgule flottante de {min} à {max} (en µs).</translation>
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
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <source>AutoFunctionProfile_Description</source>
        <translation>Choix parmi : AntiFlickerOff, AntiFlickerAuto, AntiFlicker50Hz, AntiFlicker60Hz.</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_DisplayName</source>
        <translation>Profil des fonctions automatiques</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_Tooltip</source>
        <translation>Manière d'éviter le scintillement de l'éclairage secteur : désactivé, automatique, 50 Hz ou 60 Hz.</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Description</source>
        <translation>Valeur à virgule flottante de {min} à {max} (en dB).</translation>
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
        <translation>Valeur à virgule flottante de {min} à {max} (en dB).</translation>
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
        <translation>Valeur à virgule flottante de {min} à {max}.</translation>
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
        <translation>Choix parmi : Red, Green, Blue.</translation>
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
        <translation>Valeur à virgule flottante.</translation>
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
        <translation>Choix parmi des valeurs ; lesquelles dépend de la caméra.</translation>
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
        <translation>Choix parmi : All.</translation>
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
        <translation>Valeur à virgule flottante de {min} à {max} (en DN).</translation>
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
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <translation>Valeur à virgule flottante de {min} à {max}. En lecture seule.</translation>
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
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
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
        <translation>Valeur à virgule flottante de {min} à {max}. En lecture seule.</translation>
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
        <translation>Interrupteur : coché signifie activé, décoché désactivé.</translation>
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
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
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
        <translation>Valeur à virgule flottante de {min} à {max}.</translation>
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
        <translation>Valeur à virgule flottante de {min} à {max}.</translation>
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
        <translation>Choix parmi : Red, Yellow, Green, Cyan, Blue, Magenta.</translation>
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
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <translation>Choix parmi 9 valeurs, dont Gain00, Gain01, Gain02, Gain10, Gain11, Gain12.</translation>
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
        <translation>Valeur à virgule flottante de {min} à {max}.</translation>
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
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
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
        <translation>Bloc d'octets bruts lu ou écrit en une fois. En lecture seule.</translation>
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
        <translation>Choix parmi : Simple, Advanced.</translation>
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
        <source>DeviceCharacterSet_Description</source>
        <translation>Choix parmi : UTF8. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_DisplayName</source>
        <translation>Jeu de caractères</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_Tooltip</source>
        <translation>Jeu de caractères dans lequel la caméra stocke ses textes.</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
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
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <translation>Valeur texte. En lecture seule.</translation>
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
        <source>DeviceGenCPVersionMajor_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_DisplayName</source>
        <translation>Version majeure GenCP</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_Tooltip</source>
        <translation>Version majeure du protocole de contrôle de la caméra.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_DisplayName</source>
        <translation>Version mineure GenCP</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_Tooltip</source>
        <translation>Version mineure du protocole de contrôle de la caméra.</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_DisplayName</source>
        <translation>Sélecteur de liaison</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_Tooltip</source>
        <translation>Choisit la liaison de la caméra concernée par les réglages.</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_Description</source>
        <translation>Nombre entier de {min} à {max} (en B/s), par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_DisplayName</source>
        <translation>Vitesse de liaison</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_Tooltip</source>
        <translation>Émulation : vitesse de la liaison USB.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_Description</source>
        <translation>Choix parmi : Off, On.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_DisplayName</source>
        <translation>Mode de limite de débit</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_Tooltip</source>
        <translation>Limite la bande passante occupée par le flux de la caméra.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_Description</source>
        <translation>Valeur entière (en B/s).</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_DisplayName</source>
        <translation>Limite de débit</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_Tooltip</source>
        <translation>Bande passante du flux quand la limite est active ; le gestionnaire de bande passante la règle.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_DisplayName</source>
        <translation>Version majeure du schéma</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_Tooltip</source>
        <translation>Version majeure du schéma du fichier de description de la caméra.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_DisplayName</source>
        <translation>Version mineure du schéma</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_Tooltip</source>
        <translation>Version mineure du schéma du fichier de description.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_DisplayName</source>
        <translation>Version majeure du XML</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_Tooltip</source>
        <translation>Version majeure du fichier de description d'où viennent les fonctions.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_DisplayName</source>
        <translation>Version mineure du XML</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_Tooltip</source>
        <translation>Version mineure du fichier de description.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_DisplayName</source>
        <translation>Sous-version du XML</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_Tooltip</source>
        <translation>Sous-version du fichier de description.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_DisplayName</source>
        <translation>Informations du fabricant</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Tooltip</source>
        <translation>Informations complémentaires du fabricant sur l'appareil.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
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
        <source>DeviceRegistersEndianness_Description</source>
        <translation>Choix parmi : Little, Big. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_DisplayName</source>
        <translation>Ordre des octets des registres</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_Tooltip</source>
        <translation>Ordre dans lequel la caméra range les octets de ses registres.</translation>
    </message>
    <message>
        <source>DeviceReset_Description</source>
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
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
        <translation>Valeur entière. En lecture seule.</translation>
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
        <translation>Valeur entière. En lecture seule.</translation>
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
        <translation>Valeur entière. En lecture seule.</translation>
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
        <source>DeviceScanType_Description</source>
        <translation>Choix parmi : Areascan, Linescan. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceScanType_DisplayName</source>
        <translation>Type de balayage</translation>
    </message>
    <message>
        <source>DeviceScanType_Tooltip</source>
        <translation>Indique si le capteur prend une surface ou une ligne.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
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
        <translation>Choix parmi : GigEVision, CoaXPress, USB3Vision, Custom. En lecture seule.</translation>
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
        <source>DeviceTLVersionMajor_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_DisplayName</source>
        <translation>Version majeure du transport</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Tooltip</source>
        <translation>Version majeure de la norme de transfert de la caméra.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_DisplayName</source>
        <translation>Version mineure du transport</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Tooltip</source>
        <translation>Version mineure de la norme de transfert.</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_DisplayName</source>
        <translation>Sous-version du transport</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_Tooltip</source>
        <translation>Sous-version de la norme de transfert.</translation>
    </message>
    <message>
        <source>DeviceUserID_Description</source>
        <translation>Valeur texte.</translation>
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
        <translation>Valeur texte. En lecture seule.</translation>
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
        <source>DeviceVersion_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceVersion_DisplayName</source>
        <translation>Version de l'appareil</translation>
    </message>
    <message>
        <source>DeviceVersion_Tooltip</source>
        <translation>Version de la caméra telle qu'elle l'indique.</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Description</source>
        <translation>Choix parmi : TestImage, ColorChart.</translation>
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
        <source>EmulatedFallOff_Description</source>
        <translation>Choix parmi : Spread, Corners.</translation>
    </message>
    <message>
        <source>EmulatedFallOff_DisplayName</source>
        <translation>Vignettage émulé : répartition</translation>
    </message>
    <message>
        <source>EmulatedFallOff_Tooltip</source>
        <translation>Émulation : si le vignettage part du centre ou se concentre fortement dans les coins.</translation>
    </message>
    <message>
        <source>EmulatedFocus_Description</source>
        <translation>Valeur à virgule flottante de {min} à {max}.</translation>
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
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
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
        <translation>Valeur à virgule flottante de {min} à {max} (en DN).</translation>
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
        <translation>Choix parmi : TestImage, FlatField, FocusTarget.</translation>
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
        <translation>Valeur à virgule flottante de {min} à {max}.</translation>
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
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <source>EmulationPacketLossPerMille_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_DisplayName</source>
        <translation>Perte de paquets émulée</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_Tooltip</source>
        <translation>Émulation : paquets pour mille perdus au premier envoi ; les renvois arrivent.</translation>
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
        <source>EnumEntry_AutoFunctionProfile_AntiFlicker50Hz_Tooltip</source>
        <translation>Règle Profil des fonctions automatiques sur « AntiFlicker50Hz ».</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlicker60Hz_Tooltip</source>
        <translation>Règle Profil des fonctions automatiques sur « AntiFlicker60Hz ».</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlickerAuto_Tooltip</source>
        <translation>Règle Profil des fonctions automatiques sur « AntiFlickerAuto ».</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlickerOff_Tooltip</source>
        <translation>Règle Profil des fonctions automatiques sur « AntiFlickerOff ».</translation>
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
        <source>EnumEntry_DeviceCharacterSet_UTF8_Tooltip</source>
        <translation>Règle Jeu de caractères sur « UTF8 ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceLinkThroughputLimitMode_Off_Tooltip</source>
        <translation>Règle Mode de limite de débit sur « Off ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceLinkThroughputLimitMode_On_Tooltip</source>
        <translation>Règle Mode de limite de débit sur « On ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceRegistersEndianness_Big_Tooltip</source>
        <translation>Règle Ordre des octets des registres sur « Big ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceRegistersEndianness_Little_Tooltip</source>
        <translation>Règle Ordre des octets des registres sur « Little ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceScanType_Areascan_Tooltip</source>
        <translation>Règle Type de balayage sur « Areascan ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceScanType_Linescan_Tooltip</source>
        <translation>Règle Type de balayage sur « Linescan ».</translation>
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
        <source>EnumEntry_EmulatedFallOff_Corners_Tooltip</source>
        <translation>Règle Vignettage émulé : répartition sur « Corners ».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedFallOff_Spread_Tooltip</source>
        <translation>Règle Vignettage émulé : répartition sur « Spread ».</translation>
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
        <source>EnumEntry_GevIEEE1588StatusLatched_Disabled_Tooltip</source>
        <translation>Règle État IEEE 1588 sur « Disabled ».</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Master_Tooltip</source>
        <translation>Règle État IEEE 1588 sur « Master ».</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Slave_Tooltip</source>
        <translation>Règle État IEEE 1588 sur « Slave ».</translation>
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
        <source>EnumEntry_PixelSize_Bpp10_Tooltip</source>
        <translation>Règle Taille de pixel sur « Bpp10 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp12_Tooltip</source>
        <translation>Règle Taille de pixel sur « Bpp12 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp16_Tooltip</source>
        <translation>Règle Taille de pixel sur « Bpp16 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp24_Tooltip</source>
        <translation>Règle Taille de pixel sur « Bpp24 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp8_Tooltip</source>
        <translation>Règle Taille de pixel sur « Bpp8 ».</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Disabled_Tooltip</source>
        <translation>Règle État PTP sur « Disabled ».</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Master_Tooltip</source>
        <translation>Règle État PTP sur « Master ».</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Slave_Tooltip</source>
        <translation>Règle État PTP sur « Slave ».</translation>
    </message>
    <message>
        <source>EnumEntry_ServiceBoardIdSelector_Unknown_Tooltip</source>
        <translation>Règle Sélecteur de carte sur « Unknown ».</translation>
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
        <source>EnumEntry_TestPattern_Off_Tooltip</source>
        <translation>Règle Motif de test sur « Off ».</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage1_Tooltip</source>
        <translation>Règle Motif de test sur « Testimage1 ».</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage2_Tooltip</source>
        <translation>Règle Motif de test sur « Testimage2 ».</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage3_Tooltip</source>
        <translation>Règle Motif de test sur « Testimage3 ».</translation>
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
        <source>EnumEntry_TriggerSelector_FrameBurstStart_Tooltip</source>
        <translation>Règle Sélecteur de déclencheur sur « FrameBurstStart ».</translation>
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
        <source>EnumEntry_VdkColorSpace_Off_Tooltip</source>
        <translation>Règle Espace colorimétrique sur « Off ».</translation>
    </message>
    <message>
        <source>EnumEntry_VdkColorSpace_sRgb_Tooltip</source>
        <translation>Règle Espace colorimétrique sur « sRgb ».</translation>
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
        <translation>Choix parmi des valeurs ; lesquelles dépend de la caméra.</translation>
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
        <translation>Valeur à virgule flottante (en µs).</translation>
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
        <translation>Bloc d'octets bruts lu ou écrit en une fois.</translation>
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
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <translation>Nombre entier de {min} à {max} (en B), par pas de {inc}.</translation>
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
        <translation>Nombre entier de {min} à {max} (en B), par pas de {inc}.</translation>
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
        <translation>Choix parmi : Read, Write, ReadWrite.</translation>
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
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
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
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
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
        <translation>Choix parmi : Open, Close, Read, Write, Delete.</translation>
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
        <translation>Choix parmi : Success, Failure. En lecture seule.</translation>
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
        <translation>Choix parmi : UserData, Shadefix, Firmware.</translation>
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
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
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
        <translation>Choix parmi des valeurs ; lesquelles dépend de la caméra.</translation>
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
        <translation>Choix parmi : All.</translation>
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
        <translation>Valeur à virgule flottante (en dB).</translation>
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
        <translation>Valeur à virgule flottante.</translation>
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
        <source>GevHeartbeatTimeout_Description</source>
        <translation>Nombre entier de {min} à {max} (en ms), par pas de {inc}.</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_DisplayName</source>
        <translation>Délai de battement</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_Tooltip</source>
        <translation>Durée sans message après laquelle la caméra libère le contrôle.</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_Description</source>
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_DisplayName</source>
        <translation>Figer les données IEEE 1588</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_Tooltip</source>
        <translation>Ancien nom : fige l'état et l'écart de l'horloge PTP.</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_Description</source>
        <translation>Choix parmi : Disabled, Master, Slave. En lecture seule.</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_DisplayName</source>
        <translation>État IEEE 1588</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_Tooltip</source>
        <translation>Ancien nom de l'état PTP figé.</translation>
    </message>
    <message>
        <source>GevIEEE1588_Description</source>
        <translation>Interrupteur : coché signifie activé, décoché désactivé.</translation>
    </message>
    <message>
        <source>GevIEEE1588_DisplayName</source>
        <translation>IEEE 1588</translation>
    </message>
    <message>
        <source>GevIEEE1588_Tooltip</source>
        <translation>Ancien nom de l'interrupteur PTP : aligne l'horloge par PTP.</translation>
    </message>
    <message>
        <source>GevSCFTD_Description</source>
        <translation>Nombre entier de {min} à {max} (en ticks), par pas de {inc}.</translation>
    </message>
    <message>
        <source>GevSCFTD_DisplayName</source>
        <translation>Délai de transmission</translation>
    </message>
    <message>
        <source>GevSCFTD_Tooltip</source>
        <translation>Attente entre la prise d'une image et son envoi ; elle échelonne plusieurs caméras.</translation>
    </message>
    <message>
        <source>GevSCPD_Description</source>
        <translation>Nombre entier de {min} à {max} (en ticks), par pas de {inc}.</translation>
    </message>
    <message>
        <source>GevSCPD_DisplayName</source>
        <translation>Délai inter-paquets</translation>
    </message>
    <message>
        <source>GevSCPD_Tooltip</source>
        <translation>Pause entre deux paquets du flux ; elle répartit la bande passante entre caméras.</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_Description</source>
        <translation>Nombre entier de {min} à {max} (en B), par pas de {inc}.</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_DisplayName</source>
        <translation>Taille de paquet</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_Tooltip</source>
        <translation>Octets d'un paquet du flux, en-têtes IP et UDP compris ; de plus gros paquets économisent du calcul.</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_Description</source>
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_DisplayName</source>
        <translation>Figer l'horodatage (GigE)</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_Tooltip</source>
        <translation>Ancien nom : fige la valeur de l'horloge.</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_Description</source>
        <translation>Nombre entier de {min} à {max} (en Hz), par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_DisplayName</source>
        <translation>Fréquence d'horodatage</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_Tooltip</source>
        <translation>Tops de l'horloge de la caméra par seconde.</translation>
    </message>
    <message>
        <source>GevTimestampValue_Description</source>
        <translation>Nombre entier de {min} à {max} (en ticks), par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>GevTimestampValue_DisplayName</source>
        <translation>Valeur d'horodatage (GigE)</translation>
    </message>
    <message>
        <source>GevTimestampValue_Tooltip</source>
        <translation>Ancien nom de la valeur d'horloge figée.</translation>
    </message>
    <message>
        <source>HeightMax_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>HeightMax_DisplayName</source>
        <translation>Hauteur max.</translation>
    </message>
    <message>
        <source>HeightMax_Tooltip</source>
        <translation>Plus grande hauteur d'image permise par le décalage actuel.</translation>
    </message>
    <message>
        <source>Height_Description</source>
        <translation>Valeur entière.</translation>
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
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <translation>Choix parmi : Off, Lossless, Lossy.</translation>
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
        <translation>Valeur à virgule flottante de {min} à {max} (en %).</translation>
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
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <source>ImageProcessingControl_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>ImageProcessingControl_DisplayName</source>
        <translation>Traitement d'image</translation>
    </message>
    <message>
        <source>ImageProcessingControl_Tooltip</source>
        <translation>Réglages du processeur d'image du module caméra.</translation>
    </message>
    <message>
        <source>LUTEnable_Description</source>
        <translation>Interrupteur : coché signifie activé, décoché désactivé.</translation>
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
        <translation>Choix parmi : Luminance.</translation>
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
        <translation>Choix parmi : Off, Daylight5000K.</translation>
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
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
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
        <translation>Valeur entière.</translation>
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
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <translation>Valeur entière. En lecture seule.</translation>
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
        <source>PixelDynamicRangeMax_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_DisplayName</source>
        <translation>Valeur max. de pixel</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_Tooltip</source>
        <translation>Plus grande valeur qu'un pixel peut prendre dans le format choisi.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_DisplayName</source>
        <translation>Valeur min. de pixel</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_Tooltip</source>
        <translation>Plus petite valeur qu'un pixel peut prendre dans le format choisi.</translation>
    </message>
    <message>
        <source>PixelFormat_Description</source>
        <translation>Choix parmi des valeurs ; lesquelles dépend de la caméra.</translation>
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
        <source>PixelSize_Description</source>
        <translation>Choix parmi : Bpp8, Bpp10, Bpp12, Bpp16, Bpp24. En lecture seule.</translation>
    </message>
    <message>
        <source>PixelSize_DisplayName</source>
        <translation>Taille de pixel</translation>
    </message>
    <message>
        <source>PixelSize_Tooltip</source>
        <translation>Bits par pixel dans le format de pixel choisi.</translation>
    </message>
    <message>
        <source>PtpControl_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>PtpControl_DisplayName</source>
        <translation>Contrôle PTP</translation>
    </message>
    <message>
        <source>PtpControl_Tooltip</source>
        <translation>Alignement de l'horloge de la caméra sur une horloge maître du réseau.</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_Description</source>
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_DisplayName</source>
        <translation>Figer les données PTP</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_Tooltip</source>
        <translation>Fige l'état et l'écart de l'horloge PTP pour pouvoir les lire.</translation>
    </message>
    <message>
        <source>PtpEnable_Description</source>
        <translation>Interrupteur : coché signifie activé, décoché désactivé.</translation>
    </message>
    <message>
        <source>PtpEnable_DisplayName</source>
        <translation>Activer PTP</translation>
    </message>
    <message>
        <source>PtpEnable_Tooltip</source>
        <translation>Aligne l'horloge de la caméra par PTP (émulé) ; nécessaire aux commandes planifiées.</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_Description</source>
        <translation>Nombre entier de {min} à {max} (en ns), par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_DisplayName</source>
        <translation>Écart PTP</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_Tooltip</source>
        <translation>Écart figé de l'horloge de la caméra par rapport au maître.</translation>
    </message>
    <message>
        <source>PtpStatus_Description</source>
        <translation>Choix parmi : Disabled, Master, Slave. En lecture seule.</translation>
    </message>
    <message>
        <source>PtpStatus_DisplayName</source>
        <translation>État PTP</translation>
    </message>
    <message>
        <source>PtpStatus_Tooltip</source>
        <translation>État figé de l'horloge PTP, par exemple maître ou esclave.</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Description</source>
        <translation>Valeur à virgule flottante de {min} à {max}. En lecture seule.</translation>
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
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <translation>Valeur entière. En lecture seule.</translation>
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
        <translation>Valeur entière. En lecture seule.</translation>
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
        <source>ServiceBoardIdSelector_Description</source>
        <translation>Choix parmi : Unknown. En lecture seule.</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_DisplayName</source>
        <translation>Sélecteur de carte</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_Tooltip</source>
        <translation>Choisit la carte du module dont on lit l'identifiant.</translation>
    </message>
    <message>
        <source>ShadefixControl_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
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
        <translation>Choix parmi : Off, On.</translation>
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
        <source>TLParamsLocked_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
    </message>
    <message>
        <source>TLParamsLocked_DisplayName</source>
        <translation>Paramètres de transport verrouillés</translation>
    </message>
    <message>
        <source>TLParamsLocked_Tooltip</source>
        <translation>Verrouille pendant l'acquisition les réglages dont dépend le transfert.</translation>
    </message>
    <message>
        <source>Temp_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>Temp_DisplayName</source>
        <translation>Temporaire</translation>
    </message>
    <message>
        <source>Temp_Tooltip</source>
        <translation>Valeurs auxiliaires du module à usage interne.</translation>
    </message>
    <message>
        <source>TestImageSelector_Description</source>
        <translation>Choix parmi : Off, Testimage1, Testimage2.</translation>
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
        <source>TestPattern_Description</source>
        <translation>Choix parmi : Off, Testimage1, Testimage2, Testimage3.</translation>
    </message>
    <message>
        <source>TestPattern_DisplayName</source>
        <translation>Motif de test</translation>
    </message>
    <message>
        <source>TestPattern_Tooltip</source>
        <translation>Motif que le processeur produit à la place de l'image du capteur.</translation>
    </message>
    <message>
        <source>TimestampControl_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>TimestampControl_DisplayName</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>TimestampControl_Tooltip</source>
        <translation>Lecture de l'horloge de la caméra.</translation>
    </message>
    <message>
        <source>TimestampLatchValue_Description</source>
        <translation>Nombre entier de {min} à {max} (en ticks), par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>TimestampLatchValue_DisplayName</source>
        <translation>Valeur figée</translation>
    </message>
    <message>
        <source>TimestampLatchValue_Tooltip</source>
        <translation>Valeur de l'horloge au dernier figeage, en tops.</translation>
    </message>
    <message>
        <source>TimestampLatch_Description</source>
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>TimestampLatch_DisplayName</source>
        <translation>Figer l'horodatage</translation>
    </message>
    <message>
        <source>TimestampLatch_Tooltip</source>
        <translation>Fige la valeur actuelle de l'horloge de la caméra.</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Description</source>
        <translation>Choix parmi : Off, Once.</translation>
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
        <translation>Choix parmi : Off, On.</translation>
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
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <translation>Choix parmi : Off, On.</translation>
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
        <translation>Choix parmi des valeurs ; lesquelles dépend de la caméra.</translation>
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
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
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
        <translation>Choix parmi des valeurs ; lesquelles dépend de la caméra.</translation>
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
        <source>UsbDeviceControl_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>UsbDeviceControl_DisplayName</source>
        <translation>Contrôle de l'appareil USB</translation>
    </message>
    <message>
        <source>UsbDeviceControl_Tooltip</source>
        <translation>Liaison de la caméra USB avec l'ordinateur.</translation>
    </message>
    <message>
        <source>UserSetDefault_Description</source>
        <translation>Choix parmi : Default, User Set 1, User Set 2, User Set 3.</translation>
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
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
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
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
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
        <translation>Choix parmi : Default, User Set 1, User Set 2, User Set 3.</translation>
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
        <source>VdkBrightness_Description</source>
        <translation>Valeur à virgule flottante de {min} à {max}.</translation>
    </message>
    <message>
        <source>VdkBrightness_DisplayName</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>VdkBrightness_Tooltip</source>
        <translation>Augmente ou diminue la luminosité de l'image dans le processeur.</translation>
    </message>
    <message>
        <source>VdkCenterX_Description</source>
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>VdkCenterX_DisplayName</source>
        <translation>Centrer X</translation>
    </message>
    <message>
        <source>VdkCenterX_Tooltip</source>
        <translation>Règle le décalage horizontal pour centrer l'image sur le capteur.</translation>
    </message>
    <message>
        <source>VdkCenterY_Description</source>
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>VdkCenterY_DisplayName</source>
        <translation>Centrer Y</translation>
    </message>
    <message>
        <source>VdkCenterY_Tooltip</source>
        <translation>Règle le décalage vertical pour centrer l'image sur le capteur.</translation>
    </message>
    <message>
        <source>VdkColorSpace_Description</source>
        <translation>Choix parmi : Off, sRgb.</translation>
    </message>
    <message>
        <source>VdkColorSpace_DisplayName</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>VdkColorSpace_Tooltip</source>
        <translation>Espace colorimétrique dans lequel le processeur convertit les couleurs.</translation>
    </message>
    <message>
        <source>VdkContrastMode_Description</source>
        <translation>Choix parmi des valeurs ; lesquelles dépend de la caméra.</translation>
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
        <source>VdkContrast_Description</source>
        <translation>Valeur à virgule flottante de {min} à {max}.</translation>
    </message>
    <message>
        <source>VdkContrast_DisplayName</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>VdkContrast_Tooltip</source>
        <translation>Renforce ou atténue le contraste de l'image dans le processeur.</translation>
    </message>
    <message>
        <source>VdkScalingEnable_Description</source>
        <translation>Interrupteur : coché signifie activé, décoché désactivé.</translation>
    </message>
    <message>
        <source>VdkScalingEnable_DisplayName</source>
        <translation>Mise à l'échelle</translation>
    </message>
    <message>
        <source>VdkScalingEnable_Tooltip</source>
        <translation>Réduit toute l'image du capteur à la taille d'image au lieu de la recadrer.</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_Description</source>
        <translation>Valeur à virgule flottante de {min} à {max}.</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_DisplayName</source>
        <translation>Accentuation de la netteté</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_Tooltip</source>
        <translation>Intensité avec laquelle le processeur accentue les contours.</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_DisplayName</source>
        <translation>Rapport de balance (brut)</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_Tooltip</source>
        <translation>Facteur du canal choisi en unités de 1/4096, tel que le processeur le stocke.</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_DisplayName</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_Tooltip</source>
        <translation>Réglages qui rendent le blanc neutre.</translation>
    </message>
    <message>
        <source>WidthMax_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>WidthMax_DisplayName</source>
        <translation>Largeur max.</translation>
    </message>
    <message>
        <source>WidthMax_Tooltip</source>
        <translation>Plus grande largeur d'image permise par le décalage actuel.</translation>
    </message>
    <message>
        <source>Width_Description</source>
        <translation>Valeur entière.</translation>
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
        <source>CommandDuplicationEnable_Description</source>
        <translation>Interrupteur : coché signifie activé, décoché désactivé.</translation>
    </message>
    <message>
        <source>CommandDuplicationEnable_DisplayName</source>
        <translation>Dupliquer les commandes</translation>
    </message>
    <message>
        <source>CommandDuplicationEnable_Tooltip</source>
        <translation>Envoie chaque requête d'écriture deux fois, pour les liaisons avec pertes.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Description</source>
        <translation>Choix parmi : Unknown, ReadWrite, ReadOnly, NoAccess, Busy, OpenReadWrite, OpenReadOnly. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_DisplayName</source>
        <translation>État d'accès</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Tooltip</source>
        <translation>Indique si l'appareil est libre ou ouvert par cette application ou une autre.</translation>
    </message>
    <message>
        <source>DeviceControl_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <source>DeviceDisplayName_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceDisplayName_DisplayName</source>
        <translation>Nom affiché de l'appareil</translation>
    </message>
    <message>
        <source>DeviceDisplayName_Tooltip</source>
        <translation>Nom sous lequel l'appareil est affiché.</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_Description</source>
        <translation>Choix parmi : Legacy, Standard.</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_DisplayName</source>
        <translation>Gestion de l'ordre des octets</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_Tooltip</source>
        <translation>Manière dont le producteur gère l'ordre des octets des registres.</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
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
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <source>DeviceManufacturerInfo_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_DisplayName</source>
        <translation>Informations du fabricant</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Tooltip</source>
        <translation>Informations complémentaires du fabricant sur l'appareil.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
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
        <translation>Valeur texte. En lecture seule.</translation>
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
        <translation>Valeur texte. En lecture seule.</translation>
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
        <source>DeviceType_Description</source>
        <translation>Choix parmi : GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceType_DisplayName</source>
        <translation>Type d'appareil</translation>
    </message>
    <message>
        <source>DeviceType_Tooltip</source>
        <translation>Type de liaison par laquelle le producteur joint l'appareil.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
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
        <source>EnumEntry_DeviceAccessStatus_Busy_Tooltip</source>
        <translation>Règle État d'accès sur « Busy ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_NoAccess_Tooltip</source>
        <translation>Règle État d'accès sur « NoAccess ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadOnly_Tooltip</source>
        <translation>Règle État d'accès sur « OpenReadOnly ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadWrite_Tooltip</source>
        <translation>Règle État d'accès sur « OpenReadWrite ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadOnly_Tooltip</source>
        <translation>Règle État d'accès sur « ReadOnly ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadWrite_Tooltip</source>
        <translation>Règle État d'accès sur « ReadWrite ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Unknown_Tooltip</source>
        <translation>Règle État d'accès sur « Unknown ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceEndianessMechanism_Legacy_Tooltip</source>
        <translation>Règle Gestion de l'ordre des octets sur « Legacy ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceEndianessMechanism_Standard_Tooltip</source>
        <translation>Règle Gestion de l'ordre des octets sur « Standard ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CameraLinkHS_Tooltip</source>
        <translation>Règle Type d'appareil sur « CameraLinkHS ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CameraLink_Tooltip</source>
        <translation>Règle Type d'appareil sur « CameraLink ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CoaXPress_Tooltip</source>
        <translation>Règle Type d'appareil sur « CoaXPress ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_Custom_Tooltip</source>
        <translation>Règle Type d'appareil sur « Custom ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_GigEVision_Tooltip</source>
        <translation>Règle Type d'appareil sur « GigEVision ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_USB3Vision_Tooltip</source>
        <translation>Règle Type d'appareil sur « USB3Vision ».</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_Off_Tooltip</source>
        <translation>Règle Notification d'événement sur « Off ».</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_On_Tooltip</source>
        <translation>Règle Notification d'événement sur « On ».</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_Once_Tooltip</source>
        <translation>Règle Notification d'événement sur « Once ».</translation>
    </message>
    <message>
        <source>EnumEntry_EventSelector_DeviceLost_Tooltip</source>
        <translation>Règle Sélecteur d'événement sur « DeviceLost ».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CameraLinkHS_Tooltip</source>
        <translation>Règle Type de producteur sur « CameraLinkHS ».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CameraLink_Tooltip</source>
        <translation>Règle Type de producteur sur « CameraLink ».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CoaXPress_Tooltip</source>
        <translation>Règle Type de producteur sur « CoaXPress ».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_Custom_Tooltip</source>
        <translation>Règle Type de producteur sur « Custom ».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_GigEVision_Tooltip</source>
        <translation>Règle Type de producteur sur « GigEVision ».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_Mixed_Tooltip</source>
        <translation>Règle Type de producteur sur « Mixed ».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_USB3Vision_Tooltip</source>
        <translation>Règle Type de producteur sur « USB3Vision ».</translation>
    </message>
    <message>
        <source>EventControl_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>EventControl_DisplayName</source>
        <translation>Contrôle des événements</translation>
    </message>
    <message>
        <source>EventControl_Tooltip</source>
        <translation>Événements que le producteur signale.</translation>
    </message>
    <message>
        <source>EventDeviceLost_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>EventDeviceLost_DisplayName</source>
        <translation>Événement appareil perdu</translation>
    </message>
    <message>
        <source>EventDeviceLost_Tooltip</source>
        <translation>Identifiant de l'événement qui signale la perte de l'appareil.</translation>
    </message>
    <message>
        <source>EventNotification_Description</source>
        <translation>Choix parmi : Off, On, Once.</translation>
    </message>
    <message>
        <source>EventNotification_DisplayName</source>
        <translation>Notification d'événement</translation>
    </message>
    <message>
        <source>EventNotification_Tooltip</source>
        <translation>Active ou désactive la notification de l'événement choisi.</translation>
    </message>
    <message>
        <source>EventSelector_Description</source>
        <translation>Choix parmi : DeviceLost.</translation>
    </message>
    <message>
        <source>EventSelector_DisplayName</source>
        <translation>Sélecteur d'événement</translation>
    </message>
    <message>
        <source>EventSelector_Tooltip</source>
        <translation>Choisit l'événement dont on règle la notification.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_DisplayName</source>
        <translation>Version majeure de la convention GenTL</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_Tooltip</source>
        <translation>Version majeure de la convention de nommage suivie par le producteur.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_DisplayName</source>
        <translation>Version mineure de la convention GenTL</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_Tooltip</source>
        <translation>Version mineure de la convention de nommage du producteur.</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_DisplayName</source>
        <translation>Version majeure GenTL</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_Tooltip</source>
        <translation>Version majeure de l'interface de producteur offerte.</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_DisplayName</source>
        <translation>Version mineure GenTL</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_Tooltip</source>
        <translation>Version mineure de l'interface de producteur.</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_Description</source>
        <translation>Nombre entier de {min} à {max} (en ms), par pas de {inc}.</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_DisplayName</source>
        <translation>Délai de battement</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_Tooltip</source>
        <translation>Délai après lequel la caméra abandonne une application muette.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_DisplayName</source>
        <translation>Nom affiché de l'interface</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Tooltip</source>
        <translation>Nom sous lequel l'interface est affichée.</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_DisplayName</source>
        <translation>Liste des interfaces</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_Tooltip</source>
        <translation>Les interfaces connues du producteur.</translation>
    </message>
    <message>
        <source>InterfaceID_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>InterfaceID_DisplayName</source>
        <translation>ID d'interface</translation>
    </message>
    <message>
        <source>InterfaceID_Tooltip</source>
        <translation>Identifiant de l'interface, unique au sein du producteur.</translation>
    </message>
    <message>
        <source>InterfaceSelector_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
    </message>
    <message>
        <source>InterfaceSelector_DisplayName</source>
        <translation>Sélecteur d'interface</translation>
    </message>
    <message>
        <source>InterfaceSelector_Tooltip</source>
        <translation>Choisit l'interface dont les données sont affichées.</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_Description</source>
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_DisplayName</source>
        <translation>Mettre à jour les interfaces</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_Tooltip</source>
        <translation>Recherche de nouveau les interfaces et renouvelle la liste.</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_DisplayName</source>
        <translation>Nouvelles tentatives de lecture</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_Tooltip</source>
        <translation>Nombre de renvois d'une lecture après expiration du délai.</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_DisplayName</source>
        <translation>Nouvelles tentatives d'écriture</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_Tooltip</source>
        <translation>Nombre de renvois d'une écriture après expiration du délai.</translation>
    </message>
    <message>
        <source>ReadTimeout_Description</source>
        <translation>Nombre entier de {min} à {max} (en ms), par pas de {inc}.</translation>
    </message>
    <message>
        <source>ReadTimeout_DisplayName</source>
        <translation>Délai de lecture</translation>
    </message>
    <message>
        <source>ReadTimeout_Tooltip</source>
        <translation>Attente de l'acquittement d'une requête de lecture.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <source>StreamEnumeration_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>StreamEnumeration_DisplayName</source>
        <translation>Liste des flux</translation>
    </message>
    <message>
        <source>StreamEnumeration_Tooltip</source>
        <translation>Les flux d'images proposés par l'appareil.</translation>
    </message>
    <message>
        <source>StreamID_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>StreamID_DisplayName</source>
        <translation>ID du flux</translation>
    </message>
    <message>
        <source>StreamID_Tooltip</source>
        <translation>Identifiant du flux d'images, unique pour cet appareil.</translation>
    </message>
    <message>
        <source>StreamSelector_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
    </message>
    <message>
        <source>StreamSelector_DisplayName</source>
        <translation>Sélecteur de flux</translation>
    </message>
    <message>
        <source>StreamSelector_Tooltip</source>
        <translation>Choisit le flux dont les données sont affichées.</translation>
    </message>
    <message>
        <source>SystemInformation_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>SystemInformation_DisplayName</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>SystemInformation_Tooltip</source>
        <translation>Données du producteur chargé.</translation>
    </message>
    <message>
        <source>TLDisplayName_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>TLDisplayName_DisplayName</source>
        <translation>Nom affiché du producteur</translation>
    </message>
    <message>
        <source>TLDisplayName_Tooltip</source>
        <translation>Nom sous lequel le producteur est affiché.</translation>
    </message>
    <message>
        <source>TLFileName_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>TLFileName_DisplayName</source>
        <translation>Nom de fichier du producteur</translation>
    </message>
    <message>
        <source>TLFileName_Tooltip</source>
        <translation>Nom de fichier de la bibliothèque du producteur chargée.</translation>
    </message>
    <message>
        <source>TLID_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>TLID_DisplayName</source>
        <translation>ID du producteur</translation>
    </message>
    <message>
        <source>TLID_Tooltip</source>
        <translation>Identifiant unique du producteur.</translation>
    </message>
    <message>
        <source>TLModelName_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>TLModelName_DisplayName</source>
        <translation>Modèle du producteur</translation>
    </message>
    <message>
        <source>TLModelName_Tooltip</source>
        <translation>Nom qui distingue ce type de producteur des autres.</translation>
    </message>
    <message>
        <source>TLPath_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>TLPath_DisplayName</source>
        <translation>Chemin du producteur</translation>
    </message>
    <message>
        <source>TLPath_Tooltip</source>
        <translation>Chemin complet de la bibliothèque du producteur chargée.</translation>
    </message>
    <message>
        <source>TLType_Description</source>
        <translation>Choix parmi : GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Mixed, Custom. En lecture seule.</translation>
    </message>
    <message>
        <source>TLType_DisplayName</source>
        <translation>Type de producteur</translation>
    </message>
    <message>
        <source>TLType_Tooltip</source>
        <translation>Type de liaison que sert le producteur.</translation>
    </message>
    <message>
        <source>TLVendorName_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>TLVendorName_DisplayName</source>
        <translation>Fabricant du producteur</translation>
    </message>
    <message>
        <source>TLVendorName_Tooltip</source>
        <translation>Fabricant du producteur.</translation>
    </message>
    <message>
        <source>TLVersion_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>TLVersion_DisplayName</source>
        <translation>Version du producteur</translation>
    </message>
    <message>
        <source>TLVersion_Tooltip</source>
        <translation>Texte de version du producteur.</translation>
    </message>
    <message>
        <source>WriteTimeout_Description</source>
        <translation>Nombre entier de {min} à {max} (en ms), par pas de {inc}.</translation>
    </message>
    <message>
        <source>WriteTimeout_DisplayName</source>
        <translation>Délai d'écriture</translation>
    </message>
    <message>
        <source>WriteTimeout_Tooltip</source>
        <translation>Attente de l'acquittement d'une requête d'écriture.</translation>
    </message>
</context>
<context>
    <name>ImageFormatConverter</name>
    <message>
        <source>AdditionalLeftShift_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
    </message>
    <message>
        <source>AdditionalLeftShift_DisplayName</source>
        <translation>Décalage supplémentaire</translation>
    </message>
    <message>
        <source>AdditionalLeftShift_Tooltip</source>
        <translation>Décalage supplémentaire à gauche des échantillons 16 bits alignés sur le LSB.</translation>
    </message>
    <message>
        <source>EnumEntry_InconvertibleEdgeHandling_Extend_Tooltip</source>
        <translation>Règle Traitement des bords sur « Extend ».</translation>
    </message>
    <message>
        <source>EnumEntry_InconvertibleEdgeHandling_SetZero_Tooltip</source>
        <translation>Règle Traitement des bords sur « SetZero ».</translation>
    </message>
    <message>
        <source>EnumEntry_MonoConversionMethod_Gamma_Tooltip</source>
        <translation>Règle Conversion monochrome sur « Gamma ».</translation>
    </message>
    <message>
        <source>EnumEntry_MonoConversionMethod_Truncate_Tooltip</source>
        <translation>Règle Conversion monochrome sur « Truncate ».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputBitAlignment_LsbAligned_Tooltip</source>
        <translation>Règle Alignement des bits de sortie sur « LsbAligned ».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputBitAlignment_MsbAligned_Tooltip</source>
        <translation>Règle Alignement des bits de sortie sur « MsbAligned ».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_BottomUp_Tooltip</source>
        <translation>Règle Orientation de sortie sur « BottomUp ».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_TopDown_Tooltip</source>
        <translation>Règle Orientation de sortie sur « TopDown ».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_Unchanged_Tooltip</source>
        <translation>Règle Orientation de sortie sur « Unchanged ».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_BGR8_Tooltip</source>
        <translation>Règle Format de pixel de sortie sur « BGR8 ».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_BGRa8_Tooltip</source>
        <translation>Règle Format de pixel de sortie sur « BGRa8 ».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_Mono16_Tooltip</source>
        <translation>Règle Format de pixel de sortie sur « Mono16 ».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_Mono8_Tooltip</source>
        <translation>Règle Format de pixel de sortie sur « Mono8 ».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGB16_Tooltip</source>
        <translation>Règle Format de pixel de sortie sur « RGB16 ».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGB8_Tooltip</source>
        <translation>Règle Format de pixel de sortie sur « RGB8 ».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGBa8_Tooltip</source>
        <translation>Règle Format de pixel de sortie sur « RGBa8 ».</translation>
    </message>
    <message>
        <source>Gamma_Description</source>
        <translation>Valeur à virgule flottante de {min} à {max}.</translation>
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
        <source>ImageFormatConverter_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>ImageFormatConverter_DisplayName</source>
        <translation>Convertisseur de format</translation>
    </message>
    <message>
        <source>ImageFormatConverter_Tooltip</source>
        <translation>Réglages de la conversion des images caméra en images affichables.</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_Description</source>
        <translation>Choix parmi : SetZero, Extend.</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_DisplayName</source>
        <translation>Traitement des bords</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_Tooltip</source>
        <translation>Ce que fait le dématriçage des pixels extérieurs sans voisins.</translation>
    </message>
    <message>
        <source>MonoConversionMethod_Description</source>
        <translation>Choix parmi : Truncate, Gamma.</translation>
    </message>
    <message>
        <source>MonoConversionMethod_DisplayName</source>
        <translation>Conversion monochrome</translation>
    </message>
    <message>
        <source>MonoConversionMethod_Tooltip</source>
        <translation>Manière dont des échantillons d'une autre profondeur deviennent 8 bits.</translation>
    </message>
    <message>
        <source>OutputBitAlignment_Description</source>
        <translation>Choix parmi : LsbAligned, MsbAligned.</translation>
    </message>
    <message>
        <source>OutputBitAlignment_DisplayName</source>
        <translation>Alignement des bits de sortie</translation>
    </message>
    <message>
        <source>OutputBitAlignment_Tooltip</source>
        <translation>Position des bits significatifs dans les échantillons 16 bits.</translation>
    </message>
    <message>
        <source>OutputOrientation_Description</source>
        <translation>Choix parmi : Unchanged, TopDown, BottomUp.</translation>
    </message>
    <message>
        <source>OutputOrientation_DisplayName</source>
        <translation>Orientation de sortie</translation>
    </message>
    <message>
        <source>OutputOrientation_Tooltip</source>
        <translation>Ordre des lignes des images converties : inchangé ou inversé.</translation>
    </message>
    <message>
        <source>OutputPaddingX_Description</source>
        <translation>Nombre entier de {min} à {max} (en B), par pas de {inc}.</translation>
    </message>
    <message>
        <source>OutputPaddingX_DisplayName</source>
        <translation>Remplissage de ligne</translation>
    </message>
    <message>
        <source>OutputPaddingX_Tooltip</source>
        <translation>Octets ajoutés après chaque ligne d'une image convertie.</translation>
    </message>
    <message>
        <source>OutputPixelFormat_Description</source>
        <translation>Choix parmi : Mono8, Mono16, RGB8, BGR8, RGBa8, BGRa8, RGB16.</translation>
    </message>
    <message>
        <source>OutputPixelFormat_DisplayName</source>
        <translation>Format de pixel de sortie</translation>
    </message>
    <message>
        <source>OutputPixelFormat_Tooltip</source>
        <translation>Format de pixel des images converties.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <source>DeviceAccessStatus_Description</source>
        <translation>Choix parmi : Unknown, ReadWrite, ReadOnly, NoAccess, Busy, OpenReadWrite, OpenReadOnly. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_DisplayName</source>
        <translation>État d'accès</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Tooltip</source>
        <translation>Indique si l'appareil est libre ou ouvert par cette application ou une autre.</translation>
    </message>
    <message>
        <source>DeviceEnumeration_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>DeviceEnumeration_DisplayName</source>
        <translation>Liste des appareils</translation>
    </message>
    <message>
        <source>DeviceEnumeration_Tooltip</source>
        <translation>Les appareils trouvés sur cette interface.</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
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
        <translation>Valeur texte. En lecture seule.</translation>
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
        <source>DeviceSelector_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
    </message>
    <message>
        <source>DeviceSelector_DisplayName</source>
        <translation>Sélecteur d'appareil</translation>
    </message>
    <message>
        <source>DeviceSelector_Tooltip</source>
        <translation>Choisit l'appareil de cette interface dont les données sont affichées.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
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
        <source>DeviceTLVersionMajor_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_DisplayName</source>
        <translation>Version majeure du transport</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Tooltip</source>
        <translation>Version majeure de la norme de transfert de la caméra.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_DisplayName</source>
        <translation>Version mineure du transport</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Tooltip</source>
        <translation>Version mineure de la norme de transfert.</translation>
    </message>
    <message>
        <source>DeviceUpdateList_Description</source>
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>DeviceUpdateList_DisplayName</source>
        <translation>Mettre à jour les appareils</translation>
    </message>
    <message>
        <source>DeviceUpdateList_Tooltip</source>
        <translation>Recherche de nouveau les appareils de cette interface.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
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
        <source>EnumEntry_DeviceAccessStatus_Busy_Tooltip</source>
        <translation>Règle État d'accès sur « Busy ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_NoAccess_Tooltip</source>
        <translation>Règle État d'accès sur « NoAccess ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadOnly_Tooltip</source>
        <translation>Règle État d'accès sur « OpenReadOnly ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadWrite_Tooltip</source>
        <translation>Règle État d'accès sur « OpenReadWrite ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadOnly_Tooltip</source>
        <translation>Règle État d'accès sur « ReadOnly ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadWrite_Tooltip</source>
        <translation>Règle État d'accès sur « ReadWrite ».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Unknown_Tooltip</source>
        <translation>Règle État d'accès sur « Unknown ».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CameraLinkHS_Tooltip</source>
        <translation>Règle Type d'interface sur « CameraLinkHS ».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CameraLink_Tooltip</source>
        <translation>Règle Type d'interface sur « CameraLink ».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CoaXPress_Tooltip</source>
        <translation>Règle Type d'interface sur « CoaXPress ».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_Custom_Tooltip</source>
        <translation>Règle Type d'interface sur « Custom ».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_GigEVision_Tooltip</source>
        <translation>Règle Type d'interface sur « GigEVision ».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_USB3Vision_Tooltip</source>
        <translation>Règle Type d'interface sur « USB3Vision ».</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_Description</source>
        <translation>Valeur entière. En lecture seule.</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_DisplayName</source>
        <translation>Adresse IP de l'appareil</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_Tooltip</source>
        <translation>Adresse IP de l'appareil choisi.</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_Description</source>
        <translation>Valeur entière. En lecture seule.</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_DisplayName</source>
        <translation>Adresse MAC de l'appareil</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_Tooltip</source>
        <translation>Adresse MAC de l'appareil choisi.</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_Description</source>
        <translation>Valeur entière. En lecture seule.</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_DisplayName</source>
        <translation>Masque de sous-réseau de l'appareil</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_Tooltip</source>
        <translation>Masque de sous-réseau de l'appareil choisi.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_DisplayName</source>
        <translation>Nom affiché de l'interface</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Tooltip</source>
        <translation>Nom sous lequel l'interface est affichée.</translation>
    </message>
    <message>
        <source>InterfaceID_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>InterfaceID_DisplayName</source>
        <translation>ID d'interface</translation>
    </message>
    <message>
        <source>InterfaceID_Tooltip</source>
        <translation>Identifiant de l'interface, unique au sein du producteur.</translation>
    </message>
    <message>
        <source>InterfaceInformation_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>InterfaceInformation_DisplayName</source>
        <translation>Informations sur l'interface</translation>
    </message>
    <message>
        <source>InterfaceInformation_Tooltip</source>
        <translation>Données de cette interface.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_DisplayName</source>
        <translation>Version majeure de l'interface</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_Tooltip</source>
        <translation>Version majeure de la norme de transfert de l'interface.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_DisplayName</source>
        <translation>Version mineure de l'interface</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_Tooltip</source>
        <translation>Version mineure de la norme de transfert de l'interface.</translation>
    </message>
    <message>
        <source>InterfaceType_Description</source>
        <translation>Choix parmi : GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. En lecture seule.</translation>
    </message>
    <message>
        <source>InterfaceType_DisplayName</source>
        <translation>Type d'interface</translation>
    </message>
    <message>
        <source>InterfaceType_Tooltip</source>
        <translation>Type de liaison que sert cette interface.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <source>AnnounceAnytimeEnable_Description</source>
        <translation>Interrupteur : coché signifie activé, décoché désactivé.</translation>
    </message>
    <message>
        <source>AnnounceAnytimeEnable_DisplayName</source>
        <translation>Annoncer à tout moment</translation>
    </message>
    <message>
        <source>AnnounceAnytimeEnable_Tooltip</source>
        <translation>Permet d'annoncer des tampons pendant l'acquisition.</translation>
    </message>
    <message>
        <source>AutoBufferProperties_Description</source>
        <translation>Interrupteur : coché signifie activé, décoché désactivé.</translation>
    </message>
    <message>
        <source>AutoBufferProperties_DisplayName</source>
        <translation>Propriétés de tampon automatiques</translation>
    </message>
    <message>
        <source>AutoBufferProperties_Tooltip</source>
        <translation>Laisse le producteur choisir taille et alignement des tampons.</translation>
    </message>
    <message>
        <source>BufferHandlingControl_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>BufferHandlingControl_DisplayName</source>
        <translation>Contrôle des tampons</translation>
    </message>
    <message>
        <source>BufferHandlingControl_Tooltip</source>
        <translation>Réglages des tampons du flux dans le producteur.</translation>
    </message>
    <message>
        <source>BufferHandling_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>BufferHandling_DisplayName</source>
        <translation>Gestion des tampons</translation>
    </message>
    <message>
        <source>BufferHandling_Tooltip</source>
        <translation>Nombre et taille des tampons du flux d'images.</translation>
    </message>
    <message>
        <source>EmulationControl_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <source>EmulationMissedFramePerMille_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_DisplayName</source>
        <translation>Images manquées émulées</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_Tooltip</source>
        <translation>Émulation : images pour mille que l'hôte manque.</translation>
    </message>
    <message>
        <source>EmulationResynchronize_Description</source>
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>EmulationResynchronize_DisplayName</source>
        <translation>Resynchronisation émulée</translation>
    </message>
    <message>
        <source>EmulationResynchronize_Tooltip</source>
        <translation>Émulation : l'hôte resynchronise le flux une fois.</translation>
    </message>
    <message>
        <source>EnableResend_Description</source>
        <translation>Interrupteur : coché signifie activé, décoché désactivé.</translation>
    </message>
    <message>
        <source>EnableResend_DisplayName</source>
        <translation>Demander le renvoi</translation>
    </message>
    <message>
        <source>EnableResend_Tooltip</source>
        <translation>Redemande à la caméra les paquets perdus si elle peut les renvoyer.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamBufferHandlingMode_OldestFirst_Tooltip</source>
        <translation>Règle Mode de gestion des tampons sur « OldestFirst ».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CameraLinkHS_Tooltip</source>
        <translation>Règle Type de flux sur « CameraLinkHS ».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CameraLink_Tooltip</source>
        <translation>Règle Type de flux sur « CameraLink ».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CoaXPress_Tooltip</source>
        <translation>Règle Type de flux sur « CoaXPress ».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_Custom_Tooltip</source>
        <translation>Règle Type de flux sur « Custom ».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_GigEVision_Tooltip</source>
        <translation>Règle Type de flux sur « GigEVision ».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_USB3Vision_Tooltip</source>
        <translation>Règle Type de flux sur « USB3Vision ».</translation>
    </message>
    <message>
        <source>MaxBufferSize_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}.</translation>
    </message>
    <message>
        <source>MaxBufferSize_DisplayName</source>
        <translation>Taille max. de tampon</translation>
    </message>
    <message>
        <source>MaxBufferSize_Tooltip</source>
        <translation>Plus grande taille de tampon acceptée par le flux.</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Description</source>
        <translation>Valeur entière.</translation>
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
        <source>MaxTransferSize_Description</source>
        <translation>Nombre entier de {min} à {max} (en B), par pas de {inc}.</translation>
    </message>
    <message>
        <source>MaxTransferSize_DisplayName</source>
        <translation>Taille max. de transfert</translation>
    </message>
    <message>
        <source>MaxTransferSize_Tooltip</source>
        <translation>Plus grand transfert de données USB unique.</translation>
    </message>
    <message>
        <source>PacketTimeout_Description</source>
        <translation>Nombre entier de {min} à {max} (en ms), par pas de {inc}.</translation>
    </message>
    <message>
        <source>PacketTimeout_DisplayName</source>
        <translation>Délai de paquet</translation>
    </message>
    <message>
        <source>PacketTimeout_Tooltip</source>
        <translation>Un tampon qui ne reçoit rien pendant ce délai est clos.</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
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
        <source>ProbePacketSize_Description</source>
        <translation>Commande : l'exécuter lance l'action aussitôt ; elle n'a pas de valeur.</translation>
    </message>
    <message>
        <source>ProbePacketSize_DisplayName</source>
        <translation>Sonder la taille de paquet</translation>
    </message>
    <message>
        <source>ProbePacketSize_Tooltip</source>
        <translation>Cherche la plus grande taille de paquet que le réseau transporte et la règle.</translation>
    </message>
    <message>
        <source>ResendTimeout_Description</source>
        <translation>Nombre entier de {min} à {max} (en ms), par pas de {inc}.</translation>
    </message>
    <message>
        <source>ResendTimeout_DisplayName</source>
        <translation>Délai de renvoi</translation>
    </message>
    <message>
        <source>ResendTimeout_Tooltip</source>
        <translation>Attente des paquets renvoyés avant de redemander ou d'abandonner le tampon.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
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
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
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
        <source>Statistic_Failed_Packet_Count_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_DisplayName</source>
        <translation>Paquets manquants</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_Tooltip</source>
        <translation>Paquets absents des tampons livrés incomplets.</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_DisplayName</source>
        <translation>Paquets malformés</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_Tooltip</source>
        <translation>Paquets du flux malformés ou étrangers rejetés.</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_DisplayName</source>
        <translation>Images manquées</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_Tooltip</source>
        <translation>Images dont aucun paquet n'est arrivé.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_DisplayName</source>
        <translation>Paquets redemandés</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_Tooltip</source>
        <translation>Paquets qui ont été redemandés.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_DisplayName</source>
        <translation>Demandes de renvoi</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_Tooltip</source>
        <translation>Demandes de paquets perdus envoyées.</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_DisplayName</source>
        <translation>Resynchronisations</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_Tooltip</source>
        <translation>Redémarrages du compteur d'images de la caméra.</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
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
        <source>Statistic_Total_Packet_Count_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_DisplayName</source>
        <translation>Total des paquets</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_Tooltip</source>
        <translation>Paquets du flux acceptés.</translation>
    </message>
    <message>
        <source>Statistics_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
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
        <source>StreamAnnounceBufferMinimum_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_DisplayName</source>
        <translation>Minimum de tampons</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_Tooltip</source>
        <translation>Plus petit nombre de tampons à annoncer avant le démarrage.</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_DisplayName</source>
        <translation>Tampons annoncés</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_Tooltip</source>
        <translation>Nombre de tampons annoncés.</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_DisplayName</source>
        <translation>Alignement des tampons</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_Tooltip</source>
        <translation>Alignement du début des tampons en mémoire, en octets.</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_Description</source>
        <translation>Choix parmi : OldestFirst. En lecture seule.</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_DisplayName</source>
        <translation>Mode de gestion des tampons</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_Tooltip</source>
        <translation>Ordre dans lequel les tampons remplis sont livrés.</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_DisplayName</source>
        <translation>Images livrées</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_Tooltip</source>
        <translation>Images livrées depuis le dernier démarrage.</translation>
    </message>
    <message>
        <source>StreamID_Description</source>
        <translation>Valeur texte. En lecture seule.</translation>
    </message>
    <message>
        <source>StreamID_DisplayName</source>
        <translation>ID du flux</translation>
    </message>
    <message>
        <source>StreamID_Tooltip</source>
        <translation>Identifiant du flux d'images, unique pour cet appareil.</translation>
    </message>
    <message>
        <source>StreamInformation_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>StreamInformation_DisplayName</source>
        <translation>Informations du flux</translation>
    </message>
    <message>
        <source>StreamInformation_Tooltip</source>
        <translation>Données du flux d'images de l'appareil.</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_DisplayName</source>
        <translation>Tampons en entrée</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_Tooltip</source>
        <translation>Tampons en attente de données d'image.</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_Description</source>
        <translation>Interrupteur : coché signifie activé, décoché désactivé. En lecture seule.</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_DisplayName</source>
        <translation>Acquisition en cours</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_Tooltip</source>
        <translation>Indique si l'acquisition du producteur est en cours.</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_DisplayName</source>
        <translation>Images perdues</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_Tooltip</source>
        <translation>Images perdues faute de tampon prêt.</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_DisplayName</source>
        <translation>Tampons en sortie</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_Tooltip</source>
        <translation>Tampons remplis en attente de récupération.</translation>
    </message>
    <message>
        <source>StreamParameters_Description</source>
        <translation>Catégorie qui regroupe des fonctions liées dans l'arborescence des fonctions.</translation>
    </message>
    <message>
        <source>StreamParameters_DisplayName</source>
        <translation>Paramètres du flux</translation>
    </message>
    <message>
        <source>StreamParameters_Tooltip</source>
        <translation>Réglages de la réception du flux d'images par l'ordinateur.</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_Description</source>
        <translation>Nombre entier de {min} à {max}, par pas de {inc}. En lecture seule.</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_DisplayName</source>
        <translation>Images commencées</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_Tooltip</source>
        <translation>Images dont le producteur a commencé la réception.</translation>
    </message>
    <message>
        <source>StreamType_Description</source>
        <translation>Choix parmi : GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. En lecture seule.</translation>
    </message>
    <message>
        <source>StreamType_DisplayName</source>
        <translation>Type de flux</translation>
    </message>
    <message>
        <source>StreamType_Tooltip</source>
        <translation>Type de liaison par laquelle arrive le flux.</translation>
    </message>
</context>
</TS>
