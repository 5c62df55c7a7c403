<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message>
        <source>NumBuffer_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>NumBuffer_DisplayName</source>
        <translation>버퍼 수</translation>
    </message>
    <message>
        <source>NumBuffer_Tooltip</source>
        <translation>이벤트 그래버가 카메라 이벤트용으로 두는 버퍼 수입니다.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>루트</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>카메라의 모든 범주입니다.</translation>
    </message>
</context>
<context>
    <name>GenICam</name>
    <message>
        <source>AcquisitionControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>AcquisitionControl_DisplayName</source>
        <translation>획득 제어</translation>
    </message>
    <message>
        <source>AcquisitionControl_Tooltip</source>
        <translation>획득의 시작, 중지, 프레임 속도, 노출, 트리거입니다.</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_DisplayName</source>
        <translation>획득 프레임 수</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_Tooltip</source>
        <translation>MultiFrame 획득 한 번의 프레임 수입니다.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_Description</source>
        <translation>스위치입니다. 선택하면 켜짐, 선택을 해제하면 꺼짐입니다.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_DisplayName</source>
        <translation>프레임 속도 제한</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_Tooltip</source>
        <translation>켜면 프레임 속도를 AcquisitionFrameRate로 제한합니다.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_Description</source>
        <translation>부동 소수점 값(단위: Hz)입니다.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_DisplayName</source>
        <translation>획득 프레임 속도</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_Tooltip</source>
        <translation>제한이 켜져 있는 동안의 최대 프레임 속도입니다.</translation>
    </message>
    <message>
        <source>AcquisitionMode_Description</source>
        <translation>값 중에서 선택합니다. 선택할 수 있는 값은 카메라에 따라 다릅니다.</translation>
    </message>
    <message>
        <source>AcquisitionMode_DisplayName</source>
        <translation>획득 모드</translation>
    </message>
    <message>
        <source>AcquisitionMode_Tooltip</source>
        <translation>획득 시작 한 번에 얻는 프레임 수와 획득이 끝나는 시점을 정합니다.</translation>
    </message>
    <message>
        <source>AcquisitionStart_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>AcquisitionStart_DisplayName</source>
        <translation>획득 시작</translation>
    </message>
    <message>
        <source>AcquisitionStart_Tooltip</source>
        <translation>획득을 시작하며 이후 카메라가 프레임을 보냅니다.</translation>
    </message>
    <message>
        <source>AcquisitionStop_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>AcquisitionStop_DisplayName</source>
        <translation>획득 중지</translation>
    </message>
    <message>
        <source>AcquisitionStop_Tooltip</source>
        <translation>진행 중인 프레임 다음에 획득을 끝냅니다.</translation>
    </message>
    <message>
        <source>ActionControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>ActionControl_DisplayName</source>
        <translation>액션 제어</translation>
    </message>
    <message>
        <source>ActionControl_Tooltip</source>
        <translation>카메라가 액션 명령에 응답하는 키와 그룹입니다.</translation>
    </message>
    <message>
        <source>ActionDeviceKey_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>ActionDeviceKey_DisplayName</source>
        <translation>액션 장치 키</translation>
    </message>
    <message>
        <source>ActionDeviceKey_Tooltip</source>
        <translation>카메라가 액션 명령을 실행하려면 명령에 들어 있어야 하는 키입니다.</translation>
    </message>
    <message>
        <source>ActionGroupKey_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>ActionGroupKey_DisplayName</source>
        <translation>액션 그룹 키</translation>
    </message>
    <message>
        <source>ActionGroupKey_Tooltip</source>
        <translation>선택한 액션에서 카메라가 속한 그룹입니다.</translation>
    </message>
    <message>
        <source>ActionGroupMask_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>ActionGroupMask_DisplayName</source>
        <translation>액션 그룹 마스크</translation>
    </message>
    <message>
        <source>ActionGroupMask_Tooltip</source>
        <translation>액션 명령의 그룹과 비교하는 비트 마스크입니다.</translation>
    </message>
    <message>
        <source>ActionSelector_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>ActionSelector_DisplayName</source>
        <translation>액션 선택기</translation>
    </message>
    <message>
        <source>ActionSelector_Tooltip</source>
        <translation>그룹 키와 마스크를 설정할 액션을 고릅니다.</translation>
    </message>
    <message>
        <source>AnalogControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>AnalogControl_DisplayName</source>
        <translation>아날로그 제어</translation>
    </message>
    <message>
        <source>AnalogControl_Tooltip</source>
        <translation>이미지 신호의 게인, 블랙 레벨, 감마입니다.</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값(단위: µs)입니다.</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_DisplayName</source>
        <translation>자동 노출 시간 하한</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_Tooltip</source>
        <translation>자동 노출이 고르는 가장 짧은 노출 시간입니다.</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값(단위: µs)입니다.</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_DisplayName</source>
        <translation>자동 노출 시간 상한</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_Tooltip</source>
        <translation>자동 노출이 고르는 가장 긴 노출 시간입니다.</translation>
    </message>
    <message>
        <source>AutoFunctionControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>AutoFunctionControl_DisplayName</source>
        <translation>자동 기능 제어</translation>
    </message>
    <message>
        <source>AutoFunctionControl_Tooltip</source>
        <translation>자동 노출과 자동 게인의 목표와 한계입니다.</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_Description</source>
        <translation>선택 항목: AntiFlickerOff, AntiFlickerAuto, AntiFlicker50Hz, AntiFlicker60Hz.</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_DisplayName</source>
        <translation>자동 기능 프로필</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_Tooltip</source>
        <translation>자동 기능이 전원 조명의 깜빡임을 피하는 방식(끔, 자동, 50Hz, 60Hz)입니다.</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값(단위: dB)입니다.</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_DisplayName</source>
        <translation>자동 게인 하한</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Tooltip</source>
        <translation>자동 게인이 고르는 가장 낮은 게인입니다.</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값(단위: dB)입니다.</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_DisplayName</source>
        <translation>자동 게인 상한</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_Tooltip</source>
        <translation>자동 게인이 고르는 가장 높은 게인입니다.</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값입니다.</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_DisplayName</source>
        <translation>자동 목표 밝기</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_Tooltip</source>
        <translation>자동 기능이 목표로 하는 평균 밝기이며 최대값에 대한 비율입니다.</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_Description</source>
        <translation>선택 항목: Red, Green, Blue.</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_DisplayName</source>
        <translation>밸런스 비율 선택기</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_Tooltip</source>
        <translation>BalanceRatio가 계수를 설정할 색상 채널을 고릅니다.</translation>
    </message>
    <message>
        <source>BalanceRatio_Description</source>
        <translation>부동 소수점 값입니다.</translation>
    </message>
    <message>
        <source>BalanceRatio_DisplayName</source>
        <translation>밸런스 비율</translation>
    </message>
    <message>
        <source>BalanceRatio_Tooltip</source>
        <translation>화이트 밸런스를 위해 선택한 색상 채널에 곱하는 계수입니다.</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_Description</source>
        <translation>값 중에서 선택합니다. 선택할 수 있는 값은 카메라에 따라 다릅니다.</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_DisplayName</source>
        <translation>자동 화이트 밸런스</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_Tooltip</source>
        <translation>회색이 회색으로 보이도록 색상 채널을 맞춥니다.</translation>
    </message>
    <message>
        <source>BlackLevelSelector_Description</source>
        <translation>선택 항목: All.</translation>
    </message>
    <message>
        <source>BlackLevelSelector_DisplayName</source>
        <translation>블랙 레벨 선택기</translation>
    </message>
    <message>
        <source>BlackLevelSelector_Tooltip</source>
        <translation>BlackLevel이 설정할 블랙 레벨을 고릅니다.</translation>
    </message>
    <message>
        <source>BlackLevel_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값(단위: DN)입니다.</translation>
    </message>
    <message>
        <source>BlackLevel_DisplayName</source>
        <translation>블랙 레벨</translation>
    </message>
    <message>
        <source>BlackLevel_Tooltip</source>
        <translation>모든 픽셀에 더하는 값이며 이미지의 어두운 부분을 끌어올립니다.</translation>
    </message>
    <message>
        <source>ChunkDataControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>ChunkDataControl_DisplayName</source>
        <translation>청크 데이터 제어</translation>
    </message>
    <message>
        <source>ChunkDataControl_Tooltip</source>
        <translation>각 이미지에 덧붙는 추가 데이터입니다.</translation>
    </message>
    <message>
        <source>ChunkExposureTime_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>ChunkExposureTime_DisplayName</source>
        <translation>청크 노출 시간</translation>
    </message>
    <message>
        <source>ChunkExposureTime_Tooltip</source>
        <translation>이 이미지를 촬영할 때의 노출 시간입니다.</translation>
    </message>
    <message>
        <source>ChunkFrameID_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>ChunkFrameID_DisplayName</source>
        <translation>청크 프레임 ID</translation>
    </message>
    <message>
        <source>ChunkFrameID_Tooltip</source>
        <translation>덧붙은 청크 데이터에서 얻은 이미지의 일련번호입니다.</translation>
    </message>
    <message>
        <source>ChunkGain_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>ChunkGain_DisplayName</source>
        <translation>청크 게인</translation>
    </message>
    <message>
        <source>ChunkGain_Tooltip</source>
        <translation>이 이미지를 촬영할 때의 게인입니다.</translation>
    </message>
    <message>
        <source>ChunkModeActive_Description</source>
        <translation>스위치입니다. 선택하면 켜짐, 선택을 해제하면 꺼짐입니다.</translation>
    </message>
    <message>
        <source>ChunkModeActive_DisplayName</source>
        <translation>청크 모드 활성</translation>
    </message>
    <message>
        <source>ChunkModeActive_Tooltip</source>
        <translation>프레임 ID, 타임스탬프, 노출, 게인을 각 이미지에 덧붙입니다.</translation>
    </message>
    <message>
        <source>ChunkTimestamp_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>ChunkTimestamp_DisplayName</source>
        <translation>청크 타임스탬프</translation>
    </message>
    <message>
        <source>ChunkTimestamp_Tooltip</source>
        <translation>청크 데이터에서 얻은 이미지 촬영 시각입니다.</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값입니다.</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_DisplayName</source>
        <translation>색상 조정 색조</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_Tooltip</source>
        <translation>선택한 색의 색조를 돌립니다.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값입니다.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_DisplayName</source>
        <translation>색상 조정 채도</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_Tooltip</source>
        <translation>선택한 색의 채도를 높이거나 낮춥니다.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_Description</source>
        <translation>선택 항목: Red, Yellow, Green, Cyan, Blue, Magenta.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_DisplayName</source>
        <translation>색상 조정 선택기</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_Tooltip</source>
        <translation>색조와 채도를 조정할 색을 고릅니다.</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_DisplayName</source>
        <translation>색상 보정 제어</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_Tooltip</source>
        <translation>에뮬레이션: 컬러 차트 장면과 에뮬레이션 카메라의 색상 처리입니다.</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_Description</source>
        <translation>9개 값 중에서 선택합니다(Gain00, Gain01, Gain02, Gain10, Gain11, Gain12 등).</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_DisplayName</source>
        <translation>색 변환 값 선택기</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_Tooltip</source>
        <translation>ColorTransformationValue가 설정할 색상 행렬 요소를 고릅니다.</translation>
    </message>
    <message>
        <source>ColorTransformationValue_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값입니다.</translation>
    </message>
    <message>
        <source>ColorTransformationValue_DisplayName</source>
        <translation>색 변환 값</translation>
    </message>
    <message>
        <source>ColorTransformationValue_Tooltip</source>
        <translation>색상 채널을 섞는 행렬에서 선택한 요소의 값입니다.</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_DisplayName</source>
        <translation>압축 설명자 크기</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_Tooltip</source>
        <translation>압축 해제에 필요한 설명자의 바이트 수이며 압축하지 않으면 0입니다.</translation>
    </message>
    <message>
        <source>CompressionDescriptor_Description</source>
        <translation>한 번에 읽거나 쓰는 원시 바이트 블록입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>CompressionDescriptor_DisplayName</source>
        <translation>압축 설명자</translation>
    </message>
    <message>
        <source>CompressionDescriptor_Tooltip</source>
        <translation>뷰어가 이미지를 풀 때 쓰는 압축 설명입니다.</translation>
    </message>
    <message>
        <source>DemosaicingMode_Description</source>
        <translation>선택 항목: Simple, Advanced.</translation>
    </message>
    <message>
        <source>DemosaicingMode_DisplayName</source>
        <translation>디모자이킹 모드</translation>
    </message>
    <message>
        <source>DemosaicingMode_Tooltip</source>
        <translation>베이어 패턴에서 컬러 이미지를 계산하는 방식입니다.</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_Description</source>
        <translation>선택 항목: UTF8. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_DisplayName</source>
        <translation>문자 집합</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_Tooltip</source>
        <translation>카메라가 문자열을 저장하는 문자 집합입니다.</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_DisplayName</source>
        <translation>색상 파이프라인 버전</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Tooltip</source>
        <translation>카메라 색상 처리의 버전이며 색상 보정기가 확인합니다.</translation>
    </message>
    <message>
        <source>DeviceControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>DeviceControl_DisplayName</source>
        <translation>장치 제어</translation>
    </message>
    <message>
        <source>DeviceControl_Tooltip</source>
        <translation>카메라의 식별 정보와 재설정입니다.</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_DisplayName</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_Tooltip</source>
        <translation>펌웨어 버전이며 펌웨어를 업데이트하면 바뀝니다.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_DisplayName</source>
        <translation>GenCP 주 버전</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_Tooltip</source>
        <translation>카메라가 쓰는 제어 프로토콜의 주 버전입니다.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_DisplayName</source>
        <translation>GenCP 부 버전</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_Tooltip</source>
        <translation>카메라가 쓰는 제어 프로토콜의 부 버전입니다.</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_DisplayName</source>
        <translation>장치 링크 선택기</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_Tooltip</source>
        <translation>링크 설정이 적용될 카메라 링크를 고릅니다.</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: B/s)이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_DisplayName</source>
        <translation>장치 링크 속도</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_Tooltip</source>
        <translation>에뮬레이션: USB 링크 속도입니다.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_Description</source>
        <translation>선택 항목: Off, On.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_DisplayName</source>
        <translation>장치 링크 처리량 제한 모드</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_Tooltip</source>
        <translation>카메라 이미지 스트림이 차지하는 대역폭을 제한합니다.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_Description</source>
        <translation>정수 값(단위: B/s)입니다.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_DisplayName</source>
        <translation>장치 링크 처리량 제한</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_Tooltip</source>
        <translation>제한이 켜져 있을 때 스트림 대역폭이며 대역폭 관리자가 설정합니다.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_DisplayName</source>
        <translation>매니페스트 스키마 주 버전</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_Tooltip</source>
        <translation>카메라에 들어 있는 설명 파일 스키마의 주 버전입니다.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_DisplayName</source>
        <translation>매니페스트 스키마 부 버전</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_Tooltip</source>
        <translation>카메라 설명 파일 스키마의 부 버전입니다.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_DisplayName</source>
        <translation>매니페스트 XML 주 버전</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_Tooltip</source>
        <translation>카메라 기능의 출처인 설명 파일의 주 버전입니다.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_DisplayName</source>
        <translation>매니페스트 XML 부 버전</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_Tooltip</source>
        <translation>카메라 설명 파일의 부 버전입니다.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_DisplayName</source>
        <translation>매니페스트 XML 하위 부 버전</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_Tooltip</source>
        <translation>카메라 설명 파일의 하위 부 버전입니다.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_DisplayName</source>
        <translation>제조사 정보</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Tooltip</source>
        <translation>장치에 관한 제조사의 추가 정보입니다.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>모델 이름</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>카메라의 모델이며 문서 링크가 이를 따릅니다.</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_Description</source>
        <translation>선택 항목: Little, Big. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_DisplayName</source>
        <translation>레지스터 바이트 순서</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_Tooltip</source>
        <translation>카메라가 레지스터의 바이트를 저장하는 순서입니다.</translation>
    </message>
    <message>
        <source>DeviceReset_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>DeviceReset_DisplayName</source>
        <translation>장치 재설정</translation>
    </message>
    <message>
        <source>DeviceReset_Tooltip</source>
        <translation>카메라를 다시 시작하며 이후 카메라를 다시 열어야 합니다.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_Description</source>
        <translation>정수 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_DisplayName</source>
        <translation>SFNC 주 버전</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_Tooltip</source>
        <translation>카메라가 따르는 기능 명명 규칙의 주 버전입니다.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_Description</source>
        <translation>정수 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_DisplayName</source>
        <translation>SFNC 부 버전</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_Tooltip</source>
        <translation>카메라가 따르는 기능 명명 규칙의 부 버전입니다.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_Description</source>
        <translation>정수 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_DisplayName</source>
        <translation>SFNC 하위 부 버전</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_Tooltip</source>
        <translation>카메라가 따르는 기능 명명 규칙의 하위 부 버전입니다.</translation>
    </message>
    <message>
        <source>DeviceScanType_Description</source>
        <translation>선택 항목: Areascan, Linescan. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceScanType_DisplayName</source>
        <translation>스캔 유형</translation>
    </message>
    <message>
        <source>DeviceScanType_Tooltip</source>
        <translation>센서가 면을 찍는지 선을 찍는지 나타냅니다.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>이 카메라를 다른 카메라와 구별하는 일련 번호입니다.</translation>
    </message>
    <message>
        <source>DeviceTLType_Description</source>
        <translation>선택 항목: GigEVision, CoaXPress, USB3Vision, Custom. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceTLType_DisplayName</source>
        <translation>장치 TL 유형</translation>
    </message>
    <message>
        <source>DeviceTLType_Tooltip</source>
        <translation>장치에 연결되는 방식(GigE Vision, USB3 Vision 등)입니다.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_DisplayName</source>
        <translation>장치 TL 주 버전</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Tooltip</source>
        <translation>카메라 전송 규격의 주 버전입니다.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_DisplayName</source>
        <translation>장치 TL 부 버전</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Tooltip</source>
        <translation>카메라 전송 규격의 부 버전입니다.</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_DisplayName</source>
        <translation>장치 TL 하위 부 버전</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_Tooltip</source>
        <translation>카메라 전송 규격의 하위 부 버전입니다.</translation>
    </message>
    <message>
        <source>DeviceUserID_Description</source>
        <translation>문자열 값입니다.</translation>
    </message>
    <message>
        <source>DeviceUserID_DisplayName</source>
        <translation>사용자 ID</translation>
    </message>
    <message>
        <source>DeviceUserID_Tooltip</source>
        <translation>카메라에 저장되는 임의의 이름입니다.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>공급업체 이름</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>카메라가 보고하는 제조사 이름입니다.</translation>
    </message>
    <message>
        <source>DeviceVersion_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceVersion_DisplayName</source>
        <translation>장치 버전</translation>
    </message>
    <message>
        <source>DeviceVersion_Tooltip</source>
        <translation>카메라가 보고하는 버전입니다.</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Description</source>
        <translation>선택 항목: TestImage, ColorChart.</translation>
    </message>
    <message>
        <source>EmulatedColorScene_DisplayName</source>
        <translation>에뮬레이션 색상 장면</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Tooltip</source>
        <translation>에뮬레이션: 테스트 이미지 또는 색상 처리를 거친 24칸 컬러 차트입니다.</translation>
    </message>
    <message>
        <source>EmulatedFallOff_Description</source>
        <translation>선택 항목: Spread, Corners.</translation>
    </message>
    <message>
        <source>EmulatedFallOff_DisplayName</source>
        <translation>에뮬레이션 감광 분포</translation>
    </message>
    <message>
        <source>EmulatedFallOff_Tooltip</source>
        <translation>에뮬레이션: 주변 감광이 중심부터 퍼지는지, 모서리에 급격히 모이는지입니다.</translation>
    </message>
    <message>
        <source>EmulatedFocus_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값입니다.</translation>
    </message>
    <message>
        <source>EmulatedFocus_DisplayName</source>
        <translation>에뮬레이션 초점</translation>
    </message>
    <message>
        <source>EmulatedFocus_Tooltip</source>
        <translation>에뮬레이션: 초점 링의 위치이며 50에서 타깃이 선명합니다.</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_DisplayName</source>
        <translation>에뮬레이션 프레임 손실률</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_Tooltip</source>
        <translation>에뮬레이션: 전송 중 손실되어 실패로 도착하는 프레임의 천분율입니다.</translation>
    </message>
    <message>
        <source>EmulatedNoise_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값(단위: DN)입니다.</translation>
    </message>
    <message>
        <source>EmulatedNoise_DisplayName</source>
        <translation>에뮬레이션 노이즈</translation>
    </message>
    <message>
        <source>EmulatedNoise_Tooltip</source>
        <translation>에뮬레이션: 컬러 차트 장면 노이즈의 표준 편차(8비트 단계)입니다.</translation>
    </message>
    <message>
        <source>EmulatedScene_Description</source>
        <translation>선택 항목: TestImage, FlatField, FocusTarget.</translation>
    </message>
    <message>
        <source>EmulatedScene_DisplayName</source>
        <translation>에뮬레이션 장면</translation>
    </message>
    <message>
        <source>EmulatedScene_Tooltip</source>
        <translation>에뮬레이션: 카메라가 보는 대상(테스트 이미지, 균일한 면, 초점 타깃)입니다.</translation>
    </message>
    <message>
        <source>EmulatedVignetting_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값입니다.</translation>
    </message>
    <message>
        <source>EmulatedVignetting_DisplayName</source>
        <translation>에뮬레이션 비네팅</translation>
    </message>
    <message>
        <source>EmulatedVignetting_Tooltip</source>
        <translation>에뮬레이션: 렌즈 주변 감광으로 센서 모서리에서 잃는 빛의 비율입니다.</translation>
    </message>
    <message>
        <source>EmulationControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>EmulationControl_DisplayName</source>
        <translation>에뮬레이션 제어</translation>
    </message>
    <message>
        <source>EmulationControl_Tooltip</source>
        <translation>에뮬레이션 카메라에만 있는 설정입니다.</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_DisplayName</source>
        <translation>에뮬레이션 패킷 손실</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_Tooltip</source>
        <translation>에뮬레이션: 첫 전송에서 손실되는 스트림 패킷의 천분율이며 재전송은 도착합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_Continuous_Tooltip</source>
        <translation>획득 모드을(를) &quot;Continuous&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_MultiFrame_Tooltip</source>
        <translation>획득 모드을(를) &quot;MultiFrame&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_SingleFrame_Tooltip</source>
        <translation>획득 모드을(를) &quot;SingleFrame&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlicker50Hz_Tooltip</source>
        <translation>자동 기능 프로필을(를) &quot;AntiFlicker50Hz&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlicker60Hz_Tooltip</source>
        <translation>자동 기능 프로필을(를) &quot;AntiFlicker60Hz&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlickerAuto_Tooltip</source>
        <translation>자동 기능 프로필을(를) &quot;AntiFlickerAuto&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlickerOff_Tooltip</source>
        <translation>자동 기능 프로필을(를) &quot;AntiFlickerOff&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Blue_Tooltip</source>
        <translation>밸런스 비율 선택기을(를) &quot;Blue&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Green_Tooltip</source>
        <translation>밸런스 비율 선택기을(를) &quot;Green&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Red_Tooltip</source>
        <translation>밸런스 비율 선택기을(를) &quot;Red&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Continuous_Tooltip</source>
        <translation>자동 화이트 밸런스을(를) &quot;Continuous&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Off_Tooltip</source>
        <translation>자동 화이트 밸런스을(를) &quot;Off&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Once_Tooltip</source>
        <translation>자동 화이트 밸런스을(를) &quot;Once&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_BlackLevelSelector_All_Tooltip</source>
        <translation>블랙 레벨 선택기을(를) &quot;All&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Blue_Tooltip</source>
        <translation>색상 조정 선택기을(를) &quot;Blue&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Cyan_Tooltip</source>
        <translation>색상 조정 선택기을(를) &quot;Cyan&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Green_Tooltip</source>
        <translation>색상 조정 선택기을(를) &quot;Green&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Magenta_Tooltip</source>
        <translation>색상 조정 선택기을(를) &quot;Magenta&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Red_Tooltip</source>
        <translation>색상 조정 선택기을(를) &quot;Red&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Yellow_Tooltip</source>
        <translation>색상 조정 선택기을(를) &quot;Yellow&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain00_Tooltip</source>
        <translation>색 변환 값 선택기을(를) &quot;Gain00&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain01_Tooltip</source>
        <translation>색 변환 값 선택기을(를) &quot;Gain01&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain02_Tooltip</source>
        <translation>색 변환 값 선택기을(를) &quot;Gain02&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain10_Tooltip</source>
        <translation>색 변환 값 선택기을(를) &quot;Gain10&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain11_Tooltip</source>
        <translation>색 변환 값 선택기을(를) &quot;Gain11&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain12_Tooltip</source>
        <translation>색 변환 값 선택기을(를) &quot;Gain12&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain20_Tooltip</source>
        <translation>색 변환 값 선택기을(를) &quot;Gain20&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain21_Tooltip</source>
        <translation>색 변환 값 선택기을(를) &quot;Gain21&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain22_Tooltip</source>
        <translation>색 변환 값 선택기을(를) &quot;Gain22&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Advanced_Tooltip</source>
        <translation>디모자이킹 모드을(를) &quot;Advanced&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Simple_Tooltip</source>
        <translation>디모자이킹 모드을(를) &quot;Simple&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceCharacterSet_UTF8_Tooltip</source>
        <translation>문자 집합을(를) &quot;UTF8&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceLinkThroughputLimitMode_Off_Tooltip</source>
        <translation>장치 링크 처리량 제한 모드을(를) &quot;Off&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceLinkThroughputLimitMode_On_Tooltip</source>
        <translation>장치 링크 처리량 제한 모드을(를) &quot;On&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceRegistersEndianness_Big_Tooltip</source>
        <translation>레지스터 바이트 순서을(를) &quot;Big&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceRegistersEndianness_Little_Tooltip</source>
        <translation>레지스터 바이트 순서을(를) &quot;Little&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceScanType_Areascan_Tooltip</source>
        <translation>스캔 유형을(를) &quot;Areascan&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceScanType_Linescan_Tooltip</source>
        <translation>스캔 유형을(를) &quot;Linescan&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_CoaXPress_Tooltip</source>
        <translation>장치 TL 유형을(를) &quot;CoaXPress&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_Custom_Tooltip</source>
        <translation>장치 TL 유형을(를) &quot;Custom&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_GigEVision_Tooltip</source>
        <translation>장치 TL 유형을(를) &quot;GigEVision&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_USB3Vision_Tooltip</source>
        <translation>장치 TL 유형을(를) &quot;USB3Vision&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_ColorChart_Tooltip</source>
        <translation>에뮬레이션 색상 장면을(를) &quot;ColorChart&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_TestImage_Tooltip</source>
        <translation>에뮬레이션 색상 장면을(를) &quot;TestImage&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedFallOff_Corners_Tooltip</source>
        <translation>에뮬레이션 감광 분포을(를) &quot;Corners&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedFallOff_Spread_Tooltip</source>
        <translation>에뮬레이션 감광 분포을(를) &quot;Spread&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FlatField_Tooltip</source>
        <translation>에뮬레이션 장면을(를) &quot;FlatField&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FocusTarget_Tooltip</source>
        <translation>에뮬레이션 장면을(를) &quot;FocusTarget&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_TestImage_Tooltip</source>
        <translation>에뮬레이션 장면을(를) &quot;TestImage&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Continuous_Tooltip</source>
        <translation>자동 노출을(를) &quot;Continuous&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Off_Tooltip</source>
        <translation>자동 노출을(를) &quot;Off&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Once_Tooltip</source>
        <translation>자동 노출을(를) &quot;Once&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_ReadWrite_Tooltip</source>
        <translation>파일 열기 모드을(를) &quot;ReadWrite&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Read_Tooltip</source>
        <translation>파일 열기 모드을(를) &quot;Read&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Write_Tooltip</source>
        <translation>파일 열기 모드을(를) &quot;Write&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Close_Tooltip</source>
        <translation>파일 작업 선택기을(를) &quot;Close&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Delete_Tooltip</source>
        <translation>파일 작업 선택기을(를) &quot;Delete&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Open_Tooltip</source>
        <translation>파일 작업 선택기을(를) &quot;Open&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Read_Tooltip</source>
        <translation>파일 작업 선택기을(를) &quot;Read&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Write_Tooltip</source>
        <translation>파일 작업 선택기을(를) &quot;Write&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Failure_Tooltip</source>
        <translation>파일 작업 상태을(를) &quot;Failure&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Success_Tooltip</source>
        <translation>파일 작업 상태을(를) &quot;Success&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Firmware_Tooltip</source>
        <translation>파일 선택기을(를) &quot;Firmware&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Shadefix_Tooltip</source>
        <translation>파일 선택기을(를) &quot;Shadefix&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_UserData_Tooltip</source>
        <translation>파일 선택기을(를) &quot;UserData&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Continuous_Tooltip</source>
        <translation>자동 게인을(를) &quot;Continuous&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Off_Tooltip</source>
        <translation>자동 게인을(를) &quot;Off&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Once_Tooltip</source>
        <translation>자동 게인을(를) &quot;Once&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_GainSelector_All_Tooltip</source>
        <translation>게인 선택기을(를) &quot;All&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Disabled_Tooltip</source>
        <translation>IEEE 1588 상태을(를) &quot;Disabled&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Master_Tooltip</source>
        <translation>IEEE 1588 상태을(를) &quot;Master&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Slave_Tooltip</source>
        <translation>IEEE 1588 상태을(를) &quot;Slave&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossless_Tooltip</source>
        <translation>이미지 압축 모드을(를) &quot;Lossless&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossy_Tooltip</source>
        <translation>이미지 압축 모드을(를) &quot;Lossy&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Off_Tooltip</source>
        <translation>이미지 압축 모드을(를) &quot;Off&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_LUTSelector_Luminance_Tooltip</source>
        <translation>LUT 선택기을(를) &quot;Luminance&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Daylight5000K_Tooltip</source>
        <translation>광원 사전 설정을(를) &quot;Daylight5000K&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Off_Tooltip</source>
        <translation>광원 사전 설정을(를) &quot;Off&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BGR8_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BGR8&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerBG10&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10p_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerBG10p&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12Packed_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerBG12Packed&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerBG12&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12p_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerBG12p&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG16_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerBG16&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG8_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerBG8&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerGB10&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10p_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerGB10p&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12Packed_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerGB12Packed&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerGB12&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12p_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerGB12p&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB16_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerGB16&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB8_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerGB8&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerGR10&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10p_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerGR10p&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12Packed_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerGR12Packed&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerGR12&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12p_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerGR12p&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR16_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerGR16&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR8_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerGR8&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerRG10&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10p_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerRG10p&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12Packed_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerRG12Packed&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerRG12&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12p_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerRG12p&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG16_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerRG16&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG8_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;BayerRG8&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10Packed_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;Mono10Packed&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;Mono10&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10p_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;Mono10p&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12Packed_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;Mono12Packed&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;Mono12&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12p_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;Mono12p&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono16_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;Mono16&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono8_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;Mono8&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_RGB8_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;RGB8&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YCbCr422_8_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;YCbCr422_8&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;YUV422_8&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_UYVY_Tooltip</source>
        <translation>픽셀 형식을(를) &quot;YUV422_8_UYVY&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp10_Tooltip</source>
        <translation>픽셀 크기을(를) &quot;Bpp10&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp12_Tooltip</source>
        <translation>픽셀 크기을(를) &quot;Bpp12&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp16_Tooltip</source>
        <translation>픽셀 크기을(를) &quot;Bpp16&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp24_Tooltip</source>
        <translation>픽셀 크기을(를) &quot;Bpp24&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp8_Tooltip</source>
        <translation>픽셀 크기을(를) &quot;Bpp8&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Disabled_Tooltip</source>
        <translation>PTP 상태을(를) &quot;Disabled&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Master_Tooltip</source>
        <translation>PTP 상태을(를) &quot;Master&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Slave_Tooltip</source>
        <translation>PTP 상태을(를) &quot;Slave&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ServiceBoardIdSelector_Unknown_Tooltip</source>
        <translation>보드 ID 선택기을(를) &quot;Unknown&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_Off_Tooltip</source>
        <translation>보정 모드을(를) &quot;Off&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_On_Tooltip</source>
        <translation>보정 모드을(를) &quot;On&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Off_Tooltip</source>
        <translation>테스트 이미지 선택을(를) &quot;Off&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage1_Tooltip</source>
        <translation>테스트 이미지 선택을(를) &quot;Testimage1&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage2_Tooltip</source>
        <translation>테스트 이미지 선택을(를) &quot;Testimage2&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Off_Tooltip</source>
        <translation>테스트 패턴을(를) &quot;Off&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage1_Tooltip</source>
        <translation>테스트 패턴을(를) &quot;Testimage1&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage2_Tooltip</source>
        <translation>테스트 패턴을(를) &quot;Testimage2&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage3_Tooltip</source>
        <translation>테스트 패턴을(를) &quot;Testimage3&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Off_Tooltip</source>
        <translation>자동 톤 범위을(를) &quot;Off&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Once_Tooltip</source>
        <translation>자동 톤 범위을(를) &quot;Once&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_Off_Tooltip</source>
        <translation>톤 범위 사용을(를) &quot;Off&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_On_Tooltip</source>
        <translation>톤 범위 사용을(를) &quot;On&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_Off_Tooltip</source>
        <translation>트리거 모드을(를) &quot;Off&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_On_Tooltip</source>
        <translation>트리거 모드을(를) &quot;On&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSelector_FrameBurstStart_Tooltip</source>
        <translation>트리거 선택기을(를) &quot;FrameBurstStart&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSelector_FrameStart_Tooltip</source>
        <translation>트리거 선택기을(를) &quot;FrameStart&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Action1_Tooltip</source>
        <translation>트리거 소스을(를) &quot;Action1&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Line1_Tooltip</source>
        <translation>트리거 소스을(를) &quot;Line1&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Software_Tooltip</source>
        <translation>트리거 소스을(를) &quot;Software&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_Default_Tooltip</source>
        <translation>기본 사용자 세트을(를) &quot;Default&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet1_Tooltip</source>
        <translation>기본 사용자 세트을(를) &quot;User Set 1&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet2_Tooltip</source>
        <translation>기본 사용자 세트을(를) &quot;User Set 2&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet3_Tooltip</source>
        <translation>기본 사용자 세트을(를) &quot;User Set 3&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_Default_Tooltip</source>
        <translation>사용자 세트 선택기을(를) &quot;Default&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet1_Tooltip</source>
        <translation>사용자 세트 선택기을(를) &quot;User Set 1&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet2_Tooltip</source>
        <translation>사용자 세트 선택기을(를) &quot;User Set 2&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet3_Tooltip</source>
        <translation>사용자 세트 선택기을(를) &quot;User Set 3&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_VdkColorSpace_Off_Tooltip</source>
        <translation>색 공간을(를) &quot;Off&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_VdkColorSpace_sRgb_Tooltip</source>
        <translation>색 공간을(를) &quot;sRgb&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_Linear_Tooltip</source>
        <translation>대비 모드을(를) &quot;Linear&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_SCurve_Tooltip</source>
        <translation>대비 모드을(를) &quot;SCurve&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>ExposureAuto_Description</source>
        <translation>값 중에서 선택합니다. 선택할 수 있는 값은 카메라에 따라 다릅니다.</translation>
    </message>
    <message>
        <source>ExposureAuto_DisplayName</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>ExposureAuto_Tooltip</source>
        <translation>목표 밝기에 맞춰 노출 시간을 한 번 또는 계속 조정합니다.</translation>
    </message>
    <message>
        <source>ExposureTime_Description</source>
        <translation>부동 소수점 값(단위: µs)입니다.</translation>
    </message>
    <message>
        <source>ExposureTime_DisplayName</source>
        <translation>노출 시간</translation>
    </message>
    <message>
        <source>ExposureTime_Tooltip</source>
        <translation>픽셀이 빛을 모으는 시간이며 길수록 이미지가 밝아집니다.</translation>
    </message>
    <message>
        <source>FileAccessBuffer_Description</source>
        <translation>한 번에 읽거나 쓰는 원시 바이트 블록입니다.</translation>
    </message>
    <message>
        <source>FileAccessBuffer_DisplayName</source>
        <translation>파일 액세스 버퍼</translation>
    </message>
    <message>
        <source>FileAccessBuffer_Tooltip</source>
        <translation>읽기와 쓰기 데이터가 지나가는 버퍼입니다.</translation>
    </message>
    <message>
        <source>FileAccessControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>FileAccessControl_DisplayName</source>
        <translation>파일 액세스 제어</translation>
    </message>
    <message>
        <source>FileAccessControl_Tooltip</source>
        <translation>카메라가 보관하는 파일의 읽기와 쓰기입니다.</translation>
    </message>
    <message>
        <source>FileAccessLength_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: B)이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>FileAccessLength_DisplayName</source>
        <translation>파일 액세스 길이</translation>
    </message>
    <message>
        <source>FileAccessLength_Tooltip</source>
        <translation>다음 읽기나 쓰기의 바이트 수입니다.</translation>
    </message>
    <message>
        <source>FileAccessOffset_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: B)이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>FileAccessOffset_DisplayName</source>
        <translation>파일 액세스 오프셋</translation>
    </message>
    <message>
        <source>FileAccessOffset_Tooltip</source>
        <translation>다음 읽기나 쓰기가 시작되는 파일 안의 위치입니다.</translation>
    </message>
    <message>
        <source>FileOpenMode_Description</source>
        <translation>선택 항목: Read, Write, ReadWrite.</translation>
    </message>
    <message>
        <source>FileOpenMode_DisplayName</source>
        <translation>파일 열기 모드</translation>
    </message>
    <message>
        <source>FileOpenMode_Tooltip</source>
        <translation>파일을 읽기용으로 열지 쓰기용으로 열지 정합니다.</translation>
    </message>
    <message>
        <source>FileOperationExecute_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>FileOperationExecute_DisplayName</source>
        <translation>파일 작업 실행</translation>
    </message>
    <message>
        <source>FileOperationExecute_Tooltip</source>
        <translation>선택한 파일에 선택한 작업을 수행합니다.</translation>
    </message>
    <message>
        <source>FileOperationResult_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>FileOperationResult_DisplayName</source>
        <translation>파일 작업 결과</translation>
    </message>
    <message>
        <source>FileOperationResult_Tooltip</source>
        <translation>마지막 작업이 읽거나 쓴 바이트 수입니다.</translation>
    </message>
    <message>
        <source>FileOperationSelector_Description</source>
        <translation>선택 항목: Open, Close, Read, Write, Delete.</translation>
    </message>
    <message>
        <source>FileOperationSelector_DisplayName</source>
        <translation>파일 작업 선택기</translation>
    </message>
    <message>
        <source>FileOperationSelector_Tooltip</source>
        <translation>FileOperationExecute가 수행하는 작업(열기, 읽기, 쓰기, 닫기, 삭제)입니다.</translation>
    </message>
    <message>
        <source>FileOperationStatus_Description</source>
        <translation>선택 항목: Success, Failure. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>FileOperationStatus_DisplayName</source>
        <translation>파일 작업 상태</translation>
    </message>
    <message>
        <source>FileOperationStatus_Tooltip</source>
        <translation>마지막 파일 작업의 결과(성공 또는 실패)입니다.</translation>
    </message>
    <message>
        <source>FileSelector_Description</source>
        <translation>선택 항목: UserData, Shadefix, Firmware.</translation>
    </message>
    <message>
        <source>FileSelector_DisplayName</source>
        <translation>파일 선택기</translation>
    </message>
    <message>
        <source>FileSelector_Tooltip</source>
        <translation>파일 작업이 적용되는 카메라 파일입니다.</translation>
    </message>
    <message>
        <source>FileSize_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>FileSize_DisplayName</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>FileSize_Tooltip</source>
        <translation>선택한 파일의 크기(바이트)입니다.</translation>
    </message>
    <message>
        <source>GainAuto_Description</source>
        <translation>값 중에서 선택합니다. 선택할 수 있는 값은 카메라에 따라 다릅니다.</translation>
    </message>
    <message>
        <source>GainAuto_DisplayName</source>
        <translation>자동 게인</translation>
    </message>
    <message>
        <source>GainAuto_Tooltip</source>
        <translation>노출만으로 목표 밝기에 이르지 못하면 게인을 더합니다.</translation>
    </message>
    <message>
        <source>GainSelector_Description</source>
        <translation>선택 항목: All.</translation>
    </message>
    <message>
        <source>GainSelector_DisplayName</source>
        <translation>게인 선택기</translation>
    </message>
    <message>
        <source>GainSelector_Tooltip</source>
        <translation>Gain이 설정할 게인을 고릅니다.</translation>
    </message>
    <message>
        <source>Gain_Description</source>
        <translation>부동 소수점 값(단위: dB)입니다.</translation>
    </message>
    <message>
        <source>Gain_DisplayName</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>Gain_Tooltip</source>
        <translation>이미지 신호를 증폭하며 값이 클수록 이미지가 밝아지고 노이즈도 늘어납니다.</translation>
    </message>
    <message>
        <source>Gamma_Description</source>
        <translation>부동 소수점 값입니다.</translation>
    </message>
    <message>
        <source>Gamma_DisplayName</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>밝기 곡선을 휘게 하며 1보다 작으면 중간 톤이 밝아지고 크면 어두워집니다.</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: ms)이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_DisplayName</source>
        <translation>하트비트 시간 제한</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_Tooltip</source>
        <translation>메시지가 없는 상태가 이 시간만큼 지나면 카메라가 제어를 놓습니다.</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_DisplayName</source>
        <translation>IEEE 1588 데이터 래치</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_Tooltip</source>
        <translation>이전 이름: PTP 시계의 상태와 오프셋을 고정합니다.</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_Description</source>
        <translation>선택 항목: Disabled, Master, Slave. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_DisplayName</source>
        <translation>IEEE 1588 상태</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_Tooltip</source>
        <translation>고정된 PTP 상태의 이전 이름입니다.</translation>
    </message>
    <message>
        <source>GevIEEE1588_Description</source>
        <translation>스위치입니다. 선택하면 켜짐, 선택을 해제하면 꺼짐입니다.</translation>
    </message>
    <message>
        <source>GevIEEE1588_DisplayName</source>
        <translation>IEEE 1588</translation>
    </message>
    <message>
        <source>GevIEEE1588_Tooltip</source>
        <translation>PTP 스위치의 이전 이름이며 PTP로 카메라 시계를 맞춥니다.</translation>
    </message>
    <message>
        <source>GevSCFTD_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: ticks)이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>GevSCFTD_DisplayName</source>
        <translation>프레임 전송 지연</translation>
    </message>
    <message>
        <source>GevSCFTD_Tooltip</source>
        <translation>프레임 촬영 후 전송까지의 대기 시간이며 여러 카메라의 전송을 엇갈리게 합니다.</translation>
    </message>
    <message>
        <source>GevSCPD_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: ticks)이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>GevSCPD_DisplayName</source>
        <translation>패킷 간 지연</translation>
    </message>
    <message>
        <source>GevSCPD_Tooltip</source>
        <translation>스트림 패킷 사이의 휴지 시간이며 여러 카메라가 대역폭을 나눠 씁니다.</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: B)이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_DisplayName</source>
        <translation>패킷 크기</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_Tooltip</source>
        <translation>IP와 UDP 헤더를 포함한 스트림 패킷 하나의 바이트 수이며 클수록 처리가 줄어듭니다.</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_DisplayName</source>
        <translation>타임스탬프 래치(GigE)</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_Tooltip</source>
        <translation>이전 이름: 카메라 시계 값을 고정합니다.</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: Hz)이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_DisplayName</source>
        <translation>타임스탬프 주파수</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_Tooltip</source>
        <translation>카메라 시계의 초당 틱 수입니다.</translation>
    </message>
    <message>
        <source>GevTimestampValue_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: ticks)이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>GevTimestampValue_DisplayName</source>
        <translation>타임스탬프 값(GigE)</translation>
    </message>
    <message>
        <source>GevTimestampValue_Tooltip</source>
        <translation>고정된 시계 값의 이전 이름입니다.</translation>
    </message>
    <message>
        <source>HeightMax_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>HeightMax_DisplayName</source>
        <translation>최대 높이</translation>
    </message>
    <message>
        <source>HeightMax_Tooltip</source>
        <translation>현재 오프셋에서 허용되는 가장 큰 이미지 높이입니다.</translation>
    </message>
    <message>
        <source>Height_Description</source>
        <translation>정수 값입니다.</translation>
    </message>
    <message>
        <source>Height_DisplayName</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Height_Tooltip</source>
        <translation>출력 이미지의 높이이며 OffsetY와 함께 읽어 낼 행을 정합니다.</translation>
    </message>
    <message>
        <source>ImageCompressionControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>ImageCompressionControl_DisplayName</source>
        <translation>이미지 압축 제어</translation>
    </message>
    <message>
        <source>ImageCompressionControl_Tooltip</source>
        <translation>카메라에서 나오는 이미지의 압축입니다.</translation>
    </message>
    <message>
        <source>ImageCompressionMode_Description</source>
        <translation>선택 항목: Off, Lossless, Lossy.</translation>
    </message>
    <message>
        <source>ImageCompressionMode_DisplayName</source>
        <translation>이미지 압축 모드</translation>
    </message>
    <message>
        <source>ImageCompressionMode_Tooltip</source>
        <translation>압축 방식이며 뷰어가 표시 전에 이미지를 풉니다.</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값(단위: %)입니다.</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_DisplayName</source>
        <translation>이미지 압축률</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_Tooltip</source>
        <translation>압축 후 최대 크기(이미지 대비 비율)이며 이를 넘는 프레임은 압축하지 않습니다.</translation>
    </message>
    <message>
        <source>ImageFormatControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>ImageFormatControl_DisplayName</source>
        <translation>이미지 형식 제어</translation>
    </message>
    <message>
        <source>ImageFormatControl_Tooltip</source>
        <translation>이미지의 크기, 위치, 픽셀 형식입니다.</translation>
    </message>
    <message>
        <source>ImageProcessingControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>ImageProcessingControl_DisplayName</source>
        <translation>이미지 처리 제어</translation>
    </message>
    <message>
        <source>ImageProcessingControl_Tooltip</source>
        <translation>카메라 모듈 이미지 프로세서의 설정입니다.</translation>
    </message>
    <message>
        <source>LUTEnable_Description</source>
        <translation>스위치입니다. 선택하면 켜짐, 선택을 해제하면 꺼짐입니다.</translation>
    </message>
    <message>
        <source>LUTEnable_DisplayName</source>
        <translation>LUT 사용</translation>
    </message>
    <message>
        <source>LUTEnable_Tooltip</source>
        <translation>휘도 조회 표를 적용합니다(에뮬레이션: 대비 곡선).</translation>
    </message>
    <message>
        <source>LUTSelector_Description</source>
        <translation>선택 항목: Luminance.</translation>
    </message>
    <message>
        <source>LUTSelector_DisplayName</source>
        <translation>LUT 선택기</translation>
    </message>
    <message>
        <source>LUTSelector_Tooltip</source>
        <translation>LUT 설정이 적용될 조회 표를 고릅니다.</translation>
    </message>
    <message>
        <source>LightSourcePreset_Description</source>
        <translation>선택 항목: Off, Daylight5000K.</translation>
    </message>
    <message>
        <source>LightSourcePreset_DisplayName</source>
        <translation>광원 사전 설정</translation>
    </message>
    <message>
        <source>LightSourcePreset_Tooltip</source>
        <translation>알려진 광원(예: 5000K 주광)에 맞춘 색상 보정입니다.</translation>
    </message>
    <message>
        <source>OffsetX_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>OffsetX_DisplayName</source>
        <translation>오프셋 X</translation>
    </message>
    <message>
        <source>OffsetX_Tooltip</source>
        <translation>읽어 내는 첫 센서 열이며 왼쪽부터 셉니다.</translation>
    </message>
    <message>
        <source>OffsetY_Description</source>
        <translation>정수 값입니다.</translation>
    </message>
    <message>
        <source>OffsetY_DisplayName</source>
        <translation>오프셋 Y</translation>
    </message>
    <message>
        <source>OffsetY_Tooltip</source>
        <translation>읽어 내는 첫 센서 행이며 위쪽부터 셉니다.</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_DisplayName</source>
        <translation>광학 에뮬레이션 제어</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_Tooltip</source>
        <translation>에뮬레이션: 가상 광학계의 장면, 주변 감광, 초점입니다.</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>정수 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>PayloadSize_DisplayName</source>
        <translation>페이로드 크기</translation>
    </message>
    <message>
        <source>PayloadSize_Tooltip</source>
        <translation>현재 설정에서 이미지 한 장에 필요한 버퍼의 바이트 수입니다.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_DisplayName</source>
        <translation>픽셀 최대값</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_Tooltip</source>
        <translation>선택한 형식에서 픽셀이 가질 수 있는 가장 큰 값입니다.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_DisplayName</source>
        <translation>픽셀 최소값</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_Tooltip</source>
        <translation>선택한 형식에서 픽셀이 가질 수 있는 가장 작은 값입니다.</translation>
    </message>
    <message>
        <source>PixelFormat_Description</source>
        <translation>값 중에서 선택합니다. 선택할 수 있는 값은 카메라에 따라 다릅니다.</translation>
    </message>
    <message>
        <source>PixelFormat_DisplayName</source>
        <translation>픽셀 형식</translation>
    </message>
    <message>
        <source>PixelFormat_Tooltip</source>
        <translation>출력 이미지 각 픽셀의 구성(색상, 베이어 패턴, 비트 깊이)입니다.</translation>
    </message>
    <message>
        <source>PixelSize_Description</source>
        <translation>선택 항목: Bpp8, Bpp10, Bpp12, Bpp16, Bpp24. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>PixelSize_DisplayName</source>
        <translation>픽셀 크기</translation>
    </message>
    <message>
        <source>PixelSize_Tooltip</source>
        <translation>선택한 픽셀 형식의 픽셀당 비트 수입니다.</translation>
    </message>
    <message>
        <source>PtpControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>PtpControl_DisplayName</source>
        <translation>PTP 제어</translation>
    </message>
    <message>
        <source>PtpControl_Tooltip</source>
        <translation>카메라 시계를 네트워크의 마스터 클록에 맞춥니다.</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_DisplayName</source>
        <translation>PTP 데이터 래치</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_Tooltip</source>
        <translation>PTP 시계의 상태와 오프셋을 읽을 수 있도록 고정합니다.</translation>
    </message>
    <message>
        <source>PtpEnable_Description</source>
        <translation>스위치입니다. 선택하면 켜짐, 선택을 해제하면 꺼짐입니다.</translation>
    </message>
    <message>
        <source>PtpEnable_DisplayName</source>
        <translation>PTP 사용</translation>
    </message>
    <message>
        <source>PtpEnable_Tooltip</source>
        <translation>PTP로 카메라 시계를 맞춥니다(에뮬레이션). 예약 액션 명령에 필요합니다.</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: ns)이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_DisplayName</source>
        <translation>PTP 마스터 오프셋</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_Tooltip</source>
        <translation>고정된 카메라 시계와 마스터 클록의 차이입니다.</translation>
    </message>
    <message>
        <source>PtpStatus_Description</source>
        <translation>선택 항목: Disabled, Master, Slave. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>PtpStatus_DisplayName</source>
        <translation>PTP 상태</translation>
    </message>
    <message>
        <source>PtpStatus_Tooltip</source>
        <translation>고정된 PTP 시계의 상태(마스터, 슬레이브 등)입니다.</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>ResultingFrameRate_DisplayName</source>
        <translation>결과 프레임 속도</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Tooltip</source>
        <translation>노출, 이미지 크기, 제한이 함께 정하는 프레임 속도입니다.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>루트</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>카메라의 모든 범주입니다.</translation>
    </message>
    <message>
        <source>SensorHeight_Description</source>
        <translation>정수 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>SensorHeight_DisplayName</source>
        <translation>센서 높이</translation>
    </message>
    <message>
        <source>SensorHeight_Tooltip</source>
        <translation>센서 전체의 픽셀 행 수입니다.</translation>
    </message>
    <message>
        <source>SensorWidth_Description</source>
        <translation>정수 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>SensorWidth_DisplayName</source>
        <translation>센서 너비</translation>
    </message>
    <message>
        <source>SensorWidth_Tooltip</source>
        <translation>센서 전체의 픽셀 열 수입니다.</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_Description</source>
        <translation>선택 항목: Unknown. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_DisplayName</source>
        <translation>보드 ID 선택기</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_Tooltip</source>
        <translation>식별자를 읽을 카메라 모듈 보드를 고릅니다.</translation>
    </message>
    <message>
        <source>ShadefixControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>ShadefixControl_DisplayName</source>
        <translation>비네팅 보정 제어</translation>
    </message>
    <message>
        <source>ShadefixControl_Tooltip</source>
        <translation>이미지 모서리로 갈수록 어두워지는 현상을 보정합니다.</translation>
    </message>
    <message>
        <source>ShadefixLoad_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>ShadefixLoad_DisplayName</source>
        <translation>보정 불러오기</translation>
    </message>
    <message>
        <source>ShadefixLoad_Tooltip</source>
        <translation>카메라 파일 &quot;Shadefix&quot;에서 보정 표를 불러옵니다.</translation>
    </message>
    <message>
        <source>ShadefixMode_Description</source>
        <translation>선택 항목: Off, On.</translation>
    </message>
    <message>
        <source>ShadefixMode_DisplayName</source>
        <translation>보정 모드</translation>
    </message>
    <message>
        <source>ShadefixMode_Tooltip</source>
        <translation>켜면 불러온 보정 표를 모든 이미지에 적용합니다.</translation>
    </message>
    <message>
        <source>TLParamsLocked_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>TLParamsLocked_DisplayName</source>
        <translation>TL 매개변수 잠금</translation>
    </message>
    <message>
        <source>TLParamsLocked_Tooltip</source>
        <translation>획득 중 전송에 관련된 설정을 잠급니다.</translation>
    </message>
    <message>
        <source>Temp_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>Temp_DisplayName</source>
        <translation>임시</translation>
    </message>
    <message>
        <source>Temp_Tooltip</source>
        <translation>카메라 모듈의 내부용 보조 값입니다.</translation>
    </message>
    <message>
        <source>TestImageSelector_Description</source>
        <translation>선택 항목: Off, Testimage1, Testimage2.</translation>
    </message>
    <message>
        <source>TestImageSelector_DisplayName</source>
        <translation>테스트 이미지 선택</translation>
    </message>
    <message>
        <source>TestImageSelector_Tooltip</source>
        <translation>센서 이미지 대신 카메라가 보내는 테스트 이미지를 고릅니다.</translation>
    </message>
    <message>
        <source>TestPattern_Description</source>
        <translation>선택 항목: Off, Testimage1, Testimage2, Testimage3.</translation>
    </message>
    <message>
        <source>TestPattern_DisplayName</source>
        <translation>테스트 패턴</translation>
    </message>
    <message>
        <source>TestPattern_Tooltip</source>
        <translation>센서 이미지 대신 이미지 프로세서가 만드는 패턴입니다.</translation>
    </message>
    <message>
        <source>TimestampControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>TimestampControl_DisplayName</source>
        <translation>타임스탬프 제어</translation>
    </message>
    <message>
        <source>TimestampControl_Tooltip</source>
        <translation>카메라 시계를 읽습니다.</translation>
    </message>
    <message>
        <source>TimestampLatchValue_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: ticks)이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>TimestampLatchValue_DisplayName</source>
        <translation>래치된 타임스탬프</translation>
    </message>
    <message>
        <source>TimestampLatchValue_Tooltip</source>
        <translation>마지막으로 고정했을 때의 카메라 시계 값(틱)입니다.</translation>
    </message>
    <message>
        <source>TimestampLatch_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>TimestampLatch_DisplayName</source>
        <translation>타임스탬프 래치</translation>
    </message>
    <message>
        <source>TimestampLatch_Tooltip</source>
        <translation>카메라 시계의 현재 값을 고정합니다.</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Description</source>
        <translation>선택 항목: Off, Once.</translation>
    </message>
    <message>
        <source>TonalRangeAuto_DisplayName</source>
        <translation>자동 톤 범위</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Tooltip</source>
        <translation>현재 이미지에 맞춰 톤 범위를 한 번 조정합니다.</translation>
    </message>
    <message>
        <source>TonalRangeEnable_Description</source>
        <translation>선택 항목: Off, On.</translation>
    </message>
    <message>
        <source>TonalRangeEnable_DisplayName</source>
        <translation>톤 범위 사용</translation>
    </message>
    <message>
        <source>TonalRangeEnable_Tooltip</source>
        <translation>톤 범위 조정을 켜거나 끕니다.</translation>
    </message>
    <message>
        <source>TransportLayerControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>TransportLayerControl_DisplayName</source>
        <translation>전송 계층 제어</translation>
    </message>
    <message>
        <source>TransportLayerControl_Tooltip</source>
        <translation>카메라와 컴퓨터 사이 연결의 설정입니다.</translation>
    </message>
    <message>
        <source>TriggerMode_Description</source>
        <translation>선택 항목: Off, On.</translation>
    </message>
    <message>
        <source>TriggerMode_DisplayName</source>
        <translation>트리거 모드</translation>
    </message>
    <message>
        <source>TriggerMode_Tooltip</source>
        <translation>켜면 각 프레임이 트리거를 받아야 시작됩니다.</translation>
    </message>
    <message>
        <source>TriggerSelector_Description</source>
        <translation>값 중에서 선택합니다. 선택할 수 있는 값은 카메라에 따라 다릅니다.</translation>
    </message>
    <message>
        <source>TriggerSelector_DisplayName</source>
        <translation>트리거 선택기</translation>
    </message>
    <message>
        <source>TriggerSelector_Tooltip</source>
        <translation>다른 트리거 설정이 적용될 트리거를 고릅니다.</translation>
    </message>
    <message>
        <source>TriggerSoftware_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>TriggerSoftware_DisplayName</source>
        <translation>소프트웨어 트리거</translation>
    </message>
    <message>
        <source>TriggerSoftware_Tooltip</source>
        <translation>선택한 트리거를 소프트웨어에서 한 번 발생시킵니다.</translation>
    </message>
    <message>
        <source>TriggerSource_Description</source>
        <translation>값 중에서 선택합니다. 선택할 수 있는 값은 카메라에 따라 다릅니다.</translation>
    </message>
    <message>
        <source>TriggerSource_DisplayName</source>
        <translation>트리거 소스</translation>
    </message>
    <message>
        <source>TriggerSource_Tooltip</source>
        <translation>선택한 트리거를 발생시키는 신호입니다.</translation>
    </message>
    <message>
        <source>UsbDeviceControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>UsbDeviceControl_DisplayName</source>
        <translation>USB 장치 제어</translation>
    </message>
    <message>
        <source>UsbDeviceControl_Tooltip</source>
        <translation>USB 카메라와 컴퓨터의 연결입니다.</translation>
    </message>
    <message>
        <source>UserSetDefault_Description</source>
        <translation>선택 항목: Default, User Set 1, User Set 2, User Set 3.</translation>
    </message>
    <message>
        <source>UserSetDefault_DisplayName</source>
        <translation>기본 사용자 세트</translation>
    </message>
    <message>
        <source>UserSetDefault_Tooltip</source>
        <translation>전원을 켤 때 카메라가 불러오는 세트입니다.</translation>
    </message>
    <message>
        <source>UserSetLoad_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>UserSetLoad_DisplayName</source>
        <translation>사용자 세트 불러오기</translation>
    </message>
    <message>
        <source>UserSetLoad_Tooltip</source>
        <translation>선택한 세트의 설정을 카메라에 불러옵니다.</translation>
    </message>
    <message>
        <source>UserSetSave_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>UserSetSave_DisplayName</source>
        <translation>사용자 세트 저장</translation>
    </message>
    <message>
        <source>UserSetSave_Tooltip</source>
        <translation>현재 설정을 선택한 세트에 저장합니다.</translation>
    </message>
    <message>
        <source>UserSetSelector_Description</source>
        <translation>선택 항목: Default, User Set 1, User Set 2, User Set 3.</translation>
    </message>
    <message>
        <source>UserSetSelector_DisplayName</source>
        <translation>사용자 세트 선택기</translation>
    </message>
    <message>
        <source>UserSetSelector_Tooltip</source>
        <translation>불러오기와 저장이 적용될 설정 세트를 고릅니다.</translation>
    </message>
    <message>
        <source>VdkBrightness_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값입니다.</translation>
    </message>
    <message>
        <source>VdkBrightness_DisplayName</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>VdkBrightness_Tooltip</source>
        <translation>이미지 프로세서에서 이미지 밝기를 높이거나 낮춥니다.</translation>
    </message>
    <message>
        <source>VdkCenterX_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>VdkCenterX_DisplayName</source>
        <translation>가로 가운데 맞춤</translation>
    </message>
    <message>
        <source>VdkCenterX_Tooltip</source>
        <translation>이미지가 센서 가운데에 오도록 가로 오프셋을 설정합니다.</translation>
    </message>
    <message>
        <source>VdkCenterY_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>VdkCenterY_DisplayName</source>
        <translation>세로 가운데 맞춤</translation>
    </message>
    <message>
        <source>VdkCenterY_Tooltip</source>
        <translation>이미지가 센서 가운데에 오도록 세로 오프셋을 설정합니다.</translation>
    </message>
    <message>
        <source>VdkColorSpace_Description</source>
        <translation>선택 항목: Off, sRgb.</translation>
    </message>
    <message>
        <source>VdkColorSpace_DisplayName</source>
        <translation>색 공간</translation>
    </message>
    <message>
        <source>VdkColorSpace_Tooltip</source>
        <translation>이미지 프로세서가 색을 변환하는 색 공간입니다.</translation>
    </message>
    <message>
        <source>VdkContrastMode_Description</source>
        <translation>값 중에서 선택합니다. 선택할 수 있는 값은 카메라에 따라 다릅니다.</translation>
    </message>
    <message>
        <source>VdkContrastMode_DisplayName</source>
        <translation>대비 모드</translation>
    </message>
    <message>
        <source>VdkContrastMode_Tooltip</source>
        <translation>대비 곡선의 모양(선형 또는 S자)입니다.</translation>
    </message>
    <message>
        <source>VdkContrast_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값입니다.</translation>
    </message>
    <message>
        <source>VdkContrast_DisplayName</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>VdkContrast_Tooltip</source>
        <translation>이미지 프로세서에서 이미지 대비를 높이거나 낮춥니다.</translation>
    </message>
    <message>
        <source>VdkScalingEnable_Description</source>
        <translation>스위치입니다. 선택하면 켜짐, 선택을 해제하면 꺼짐입니다.</translation>
    </message>
    <message>
        <source>VdkScalingEnable_DisplayName</source>
        <translation>배율 조정 사용</translation>
    </message>
    <message>
        <source>VdkScalingEnable_Tooltip</source>
        <translation>잘라 내는 대신 센서 이미지 전체를 이미지 크기로 축소합니다.</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값입니다.</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_DisplayName</source>
        <translation>선명도 향상</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_Tooltip</source>
        <translation>이미지 프로세서가 가장자리를 선명하게 하는 강도입니다.</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_DisplayName</source>
        <translation>밸런스 비율(원시 값)</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_Tooltip</source>
        <translation>선택한 색상 채널의 계수를 이미지 프로세서가 저장하는 1/4096 단위로 나타낸 값입니다.</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_DisplayName</source>
        <translation>화이트 밸런스 제어</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_Tooltip</source>
        <translation>흰색이 중립적으로 보이게 하는 설정입니다.</translation>
    </message>
    <message>
        <source>WidthMax_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>WidthMax_DisplayName</source>
        <translation>최대 너비</translation>
    </message>
    <message>
        <source>WidthMax_Tooltip</source>
        <translation>현재 오프셋에서 허용되는 가장 큰 이미지 너비입니다.</translation>
    </message>
    <message>
        <source>Width_Description</source>
        <translation>정수 값입니다.</translation>
    </message>
    <message>
        <source>Width_DisplayName</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Width_Tooltip</source>
        <translation>출력 이미지의 너비이며 OffsetX와 함께 읽어 낼 열을 정합니다.</translation>
    </message>
    <message>
        <source>ZeltoCppEnumType</source>
        <translation>C++ 열거형</translation>
    </message>
    <message>
        <source>ZeltoCppEnumValue</source>
        <translation>C++ 열거 값</translation>
    </message>
    <message>
        <source>ZeltoCppSampleCode</source>
        <translation>C++ 예제 코드</translation>
    </message>
    <message>
        <source>ZeltoGetHelp</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>ZeltoInterfaceType</source>
        <translation>인터페이스 형식</translation>
    </message>
    <message>
        <source>ZeltoNodeName</source>
        <translation>노드 이름</translation>
    </message>
    <message>
        <source>ZeltoPossibleValues</source>
        <translation>가능한 값</translation>
    </message>
    <message>
        <source>ZeltoSymbolicName</source>
        <translation>기호 이름</translation>
    </message>
</context>
<context>
    <name>HostTransportLayer</name>
    <message>
        <source>CommandDuplicationEnable_Description</source>
        <translation>스위치입니다. 선택하면 켜짐, 선택을 해제하면 꺼짐입니다.</translation>
    </message>
    <message>
        <source>CommandDuplicationEnable_DisplayName</source>
        <translation>명령 중복 전송</translation>
    </message>
    <message>
        <source>CommandDuplicationEnable_Tooltip</source>
        <translation>손실이 많은 연결을 위해 모든 쓰기 요청을 두 번 보냅니다.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Description</source>
        <translation>선택 항목: Unknown, ReadWrite, ReadOnly, NoAccess, Busy, OpenReadWrite, OpenReadOnly. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_DisplayName</source>
        <translation>액세스 상태</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Tooltip</source>
        <translation>장치가 비어 있는지, 이 앱이나 다른 앱이 열었는지 나타냅니다.</translation>
    </message>
    <message>
        <source>DeviceControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>DeviceControl_DisplayName</source>
        <translation>장치 제어</translation>
    </message>
    <message>
        <source>DeviceControl_Tooltip</source>
        <translation>카메라의 식별 정보와 재설정입니다.</translation>
    </message>
    <message>
        <source>DeviceDisplayName_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceDisplayName_DisplayName</source>
        <translation>장치 표시 이름</translation>
    </message>
    <message>
        <source>DeviceDisplayName_Tooltip</source>
        <translation>장치를 표시할 때 쓰는 이름입니다.</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_Description</source>
        <translation>선택 항목: Legacy, Standard.</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_DisplayName</source>
        <translation>엔디언 처리 방식</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_Tooltip</source>
        <translation>프로듀서가 레지스터 바이트 순서를 다루는 방식입니다.</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceID_DisplayName</source>
        <translation>장치 ID</translation>
    </message>
    <message>
        <source>DeviceID_Tooltip</source>
        <translation>전송 계층이 장치를 나열할 때 쓰는 식별자입니다.</translation>
    </message>
    <message>
        <source>DeviceInformation_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>DeviceInformation_DisplayName</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>DeviceInformation_Tooltip</source>
        <translation>전송 계층이 장치를 알아보는 정보입니다.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_DisplayName</source>
        <translation>제조사 정보</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Tooltip</source>
        <translation>장치에 관한 제조사의 추가 정보입니다.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>모델 이름</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>카메라의 모델이며 문서 링크가 이를 따릅니다.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>이 카메라를 다른 카메라와 구별하는 일련 번호입니다.</translation>
    </message>
    <message>
        <source>DeviceTLType_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceTLType_DisplayName</source>
        <translation>장치 TL 유형</translation>
    </message>
    <message>
        <source>DeviceTLType_Tooltip</source>
        <translation>장치에 연결되는 방식(GigE Vision, USB3 Vision 등)입니다.</translation>
    </message>
    <message>
        <source>DeviceType_Description</source>
        <translation>선택 항목: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceType_DisplayName</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <source>DeviceType_Tooltip</source>
        <translation>프로듀서가 장치에 연결되는 방식입니다.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>공급업체 이름</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>카메라가 보고하는 제조사 이름입니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Busy_Tooltip</source>
        <translation>액세스 상태을(를) &quot;Busy&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_NoAccess_Tooltip</source>
        <translation>액세스 상태을(를) &quot;NoAccess&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadOnly_Tooltip</source>
        <translation>액세스 상태을(를) &quot;OpenReadOnly&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadWrite_Tooltip</source>
        <translation>액세스 상태을(를) &quot;OpenReadWrite&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadOnly_Tooltip</source>
        <translation>액세스 상태을(를) &quot;ReadOnly&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadWrite_Tooltip</source>
        <translation>액세스 상태을(를) &quot;ReadWrite&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Unknown_Tooltip</source>
        <translation>액세스 상태을(를) &quot;Unknown&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceEndianessMechanism_Legacy_Tooltip</source>
        <translation>엔디언 처리 방식을(를) &quot;Legacy&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceEndianessMechanism_Standard_Tooltip</source>
        <translation>엔디언 처리 방식을(를) &quot;Standard&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CameraLinkHS_Tooltip</source>
        <translation>장치 유형을(를) &quot;CameraLinkHS&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CameraLink_Tooltip</source>
        <translation>장치 유형을(를) &quot;CameraLink&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CoaXPress_Tooltip</source>
        <translation>장치 유형을(를) &quot;CoaXPress&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_Custom_Tooltip</source>
        <translation>장치 유형을(를) &quot;Custom&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_GigEVision_Tooltip</source>
        <translation>장치 유형을(를) &quot;GigEVision&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_USB3Vision_Tooltip</source>
        <translation>장치 유형을(를) &quot;USB3Vision&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_Off_Tooltip</source>
        <translation>이벤트 알림을(를) &quot;Off&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_On_Tooltip</source>
        <translation>이벤트 알림을(를) &quot;On&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_Once_Tooltip</source>
        <translation>이벤트 알림을(를) &quot;Once&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_EventSelector_DeviceLost_Tooltip</source>
        <translation>이벤트 선택기을(를) &quot;DeviceLost&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CameraLinkHS_Tooltip</source>
        <translation>TL 유형을(를) &quot;CameraLinkHS&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CameraLink_Tooltip</source>
        <translation>TL 유형을(를) &quot;CameraLink&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CoaXPress_Tooltip</source>
        <translation>TL 유형을(를) &quot;CoaXPress&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_Custom_Tooltip</source>
        <translation>TL 유형을(를) &quot;Custom&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_GigEVision_Tooltip</source>
        <translation>TL 유형을(를) &quot;GigEVision&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_Mixed_Tooltip</source>
        <translation>TL 유형을(를) &quot;Mixed&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_USB3Vision_Tooltip</source>
        <translation>TL 유형을(를) &quot;USB3Vision&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EventControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>EventControl_DisplayName</source>
        <translation>이벤트 제어</translation>
    </message>
    <message>
        <source>EventControl_Tooltip</source>
        <translation>프로듀서가 알리는 이벤트입니다.</translation>
    </message>
    <message>
        <source>EventDeviceLost_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>EventDeviceLost_DisplayName</source>
        <translation>장치 손실 이벤트</translation>
    </message>
    <message>
        <source>EventDeviceLost_Tooltip</source>
        <translation>장치가 끊겼음을 알리는 이벤트의 식별자입니다.</translation>
    </message>
    <message>
        <source>EventNotification_Description</source>
        <translation>선택 항목: Off, On, Once.</translation>
    </message>
    <message>
        <source>EventNotification_DisplayName</source>
        <translation>이벤트 알림</translation>
    </message>
    <message>
        <source>EventNotification_Tooltip</source>
        <translation>선택한 이벤트의 알림을 켜거나 끕니다.</translation>
    </message>
    <message>
        <source>EventSelector_Description</source>
        <translation>선택 항목: DeviceLost.</translation>
    </message>
    <message>
        <source>EventSelector_DisplayName</source>
        <translation>이벤트 선택기</translation>
    </message>
    <message>
        <source>EventSelector_Tooltip</source>
        <translation>알림을 설정할 이벤트를 고릅니다.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_DisplayName</source>
        <translation>GenTL SFNC 주 버전</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_Tooltip</source>
        <translation>프로듀서 기능이 따르는 명명 규칙의 주 버전입니다.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_DisplayName</source>
        <translation>GenTL SFNC 부 버전</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_Tooltip</source>
        <translation>프로듀서 기능이 따르는 명명 규칙의 부 버전입니다.</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_DisplayName</source>
        <translation>GenTL 주 버전</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_Tooltip</source>
        <translation>프로듀서가 제공하는 인터페이스의 주 버전입니다.</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_DisplayName</source>
        <translation>GenTL 부 버전</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_Tooltip</source>
        <translation>프로듀서가 제공하는 인터페이스의 부 버전입니다.</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: ms)이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_DisplayName</source>
        <translation>하트비트 시간 제한</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_Tooltip</source>
        <translation>신호를 보내지 않는 애플리케이션을 카메라가 포기하기까지의 시간입니다.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_DisplayName</source>
        <translation>인터페이스 표시 이름</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Tooltip</source>
        <translation>인터페이스를 표시할 때 쓰는 이름입니다.</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_DisplayName</source>
        <translation>인터페이스 목록</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_Tooltip</source>
        <translation>프로듀서가 알고 있는 인터페이스입니다.</translation>
    </message>
    <message>
        <source>InterfaceID_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>InterfaceID_DisplayName</source>
        <translation>인터페이스 ID</translation>
    </message>
    <message>
        <source>InterfaceID_Tooltip</source>
        <translation>프로듀서 안에서 고유한 인터페이스 식별자입니다.</translation>
    </message>
    <message>
        <source>InterfaceSelector_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>InterfaceSelector_DisplayName</source>
        <translation>인터페이스 선택기</translation>
    </message>
    <message>
        <source>InterfaceSelector_Tooltip</source>
        <translation>정보를 표시할 인터페이스를 고릅니다.</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_DisplayName</source>
        <translation>인터페이스 목록 업데이트</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_Tooltip</source>
        <translation>인터페이스를 다시 찾아 목록을 새로 고칩니다.</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_DisplayName</source>
        <translation>읽기 재시도 횟수</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_Tooltip</source>
        <translation>시간 초과 후 읽기 요청을 다시 보내는 횟수입니다.</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_DisplayName</source>
        <translation>쓰기 재시도 횟수</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_Tooltip</source>
        <translation>시간 초과 후 쓰기 요청을 다시 보내는 횟수입니다.</translation>
    </message>
    <message>
        <source>ReadTimeout_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: ms)이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>ReadTimeout_DisplayName</source>
        <translation>읽기 시간 제한</translation>
    </message>
    <message>
        <source>ReadTimeout_Tooltip</source>
        <translation>읽기 요청의 응답을 기다리는 시간입니다.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>루트</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>카메라의 모든 범주입니다.</translation>
    </message>
    <message>
        <source>StreamEnumeration_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>StreamEnumeration_DisplayName</source>
        <translation>스트림 목록</translation>
    </message>
    <message>
        <source>StreamEnumeration_Tooltip</source>
        <translation>장치가 제공하는 이미지 스트림입니다.</translation>
    </message>
    <message>
        <source>StreamID_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>StreamID_DisplayName</source>
        <translation>스트림 ID</translation>
    </message>
    <message>
        <source>StreamID_Tooltip</source>
        <translation>이 장치에서 고유한 이미지 스트림 식별자입니다.</translation>
    </message>
    <message>
        <source>StreamSelector_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>StreamSelector_DisplayName</source>
        <translation>스트림 선택기</translation>
    </message>
    <message>
        <source>StreamSelector_Tooltip</source>
        <translation>정보를 표시할 이미지 스트림을 고릅니다.</translation>
    </message>
    <message>
        <source>SystemInformation_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>SystemInformation_DisplayName</source>
        <translation>시스템 정보</translation>
    </message>
    <message>
        <source>SystemInformation_Tooltip</source>
        <translation>로드된 프로듀서의 정보입니다.</translation>
    </message>
    <message>
        <source>TLDisplayName_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>TLDisplayName_DisplayName</source>
        <translation>TL 표시 이름</translation>
    </message>
    <message>
        <source>TLDisplayName_Tooltip</source>
        <translation>프로듀서를 표시할 때 쓰는 이름입니다.</translation>
    </message>
    <message>
        <source>TLFileName_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>TLFileName_DisplayName</source>
        <translation>TL 파일 이름</translation>
    </message>
    <message>
        <source>TLFileName_Tooltip</source>
        <translation>로드된 프로듀서 라이브러리의 파일 이름입니다.</translation>
    </message>
    <message>
        <source>TLID_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>TLID_DisplayName</source>
        <translation>TL ID</translation>
    </message>
    <message>
        <source>TLID_Tooltip</source>
        <translation>프로듀서의 고유 식별자입니다.</translation>
    </message>
    <message>
        <source>TLModelName_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>TLModelName_DisplayName</source>
        <translation>TL 모델 이름</translation>
    </message>
    <message>
        <source>TLModelName_Tooltip</source>
        <translation>이 종류의 프로듀서를 다른 것과 구별하는 이름입니다.</translation>
    </message>
    <message>
        <source>TLPath_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>TLPath_DisplayName</source>
        <translation>TL 경로</translation>
    </message>
    <message>
        <source>TLPath_Tooltip</source>
        <translation>로드된 프로듀서 라이브러리의 전체 경로입니다.</translation>
    </message>
    <message>
        <source>TLType_Description</source>
        <translation>선택 항목: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Mixed, Custom. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>TLType_DisplayName</source>
        <translation>TL 유형</translation>
    </message>
    <message>
        <source>TLType_Tooltip</source>
        <translation>프로듀서가 다루는 연결 방식입니다.</translation>
    </message>
    <message>
        <source>TLVendorName_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>TLVendorName_DisplayName</source>
        <translation>TL 공급업체 이름</translation>
    </message>
    <message>
        <source>TLVendorName_Tooltip</source>
        <translation>프로듀서의 제조사입니다.</translation>
    </message>
    <message>
        <source>TLVersion_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>TLVersion_DisplayName</source>
        <translation>TL 버전</translation>
    </message>
    <message>
        <source>TLVersion_Tooltip</source>
        <translation>프로듀서의 버전 문자열입니다.</translation>
    </message>
    <message>
        <source>WriteTimeout_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: ms)이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>WriteTimeout_DisplayName</source>
        <translation>쓰기 시간 제한</translation>
    </message>
    <message>
        <source>WriteTimeout_Tooltip</source>
        <translation>쓰기 요청의 응답을 기다리는 시간입니다.</translation>
    </message>
</context>
<context>
    <name>ImageFormatConverter</name>
    <message>
        <source>AdditionalLeftShift_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>AdditionalLeftShift_DisplayName</source>
        <translation>추가 왼쪽 시프트</translation>
    </message>
    <message>
        <source>AdditionalLeftShift_Tooltip</source>
        <translation>LSB 정렬 16비트 출력 샘플에 더하는 왼쪽 시프트입니다.</translation>
    </message>
    <message>
        <source>EnumEntry_InconvertibleEdgeHandling_Extend_Tooltip</source>
        <translation>변환 불가 가장자리 처리을(를) &quot;Extend&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_InconvertibleEdgeHandling_SetZero_Tooltip</source>
        <translation>변환 불가 가장자리 처리을(를) &quot;SetZero&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_MonoConversionMethod_Gamma_Tooltip</source>
        <translation>흑백 변환 방식을(를) &quot;Gamma&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_MonoConversionMethod_Truncate_Tooltip</source>
        <translation>흑백 변환 방식을(를) &quot;Truncate&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputBitAlignment_LsbAligned_Tooltip</source>
        <translation>출력 비트 정렬을(를) &quot;LsbAligned&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputBitAlignment_MsbAligned_Tooltip</source>
        <translation>출력 비트 정렬을(를) &quot;MsbAligned&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_BottomUp_Tooltip</source>
        <translation>출력 방향을(를) &quot;BottomUp&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_TopDown_Tooltip</source>
        <translation>출력 방향을(를) &quot;TopDown&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_Unchanged_Tooltip</source>
        <translation>출력 방향을(를) &quot;Unchanged&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_BGR8_Tooltip</source>
        <translation>출력 픽셀 형식을(를) &quot;BGR8&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_BGRa8_Tooltip</source>
        <translation>출력 픽셀 형식을(를) &quot;BGRa8&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_Mono16_Tooltip</source>
        <translation>출력 픽셀 형식을(를) &quot;Mono16&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_Mono8_Tooltip</source>
        <translation>출력 픽셀 형식을(를) &quot;Mono8&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGB16_Tooltip</source>
        <translation>출력 픽셀 형식을(를) &quot;RGB16&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGB8_Tooltip</source>
        <translation>출력 픽셀 형식을(를) &quot;RGB8&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGBa8_Tooltip</source>
        <translation>출력 픽셀 형식을(를) &quot;RGBa8&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>Gamma_Description</source>
        <translation>{min}부터 {max}까지의 부동 소수점 값입니다.</translation>
    </message>
    <message>
        <source>Gamma_DisplayName</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>밝기 곡선을 휘게 하며 1보다 작으면 중간 톤이 밝아지고 크면 어두워집니다.</translation>
    </message>
    <message>
        <source>ImageFormatConverter_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>ImageFormatConverter_DisplayName</source>
        <translation>이미지 형식 변환기</translation>
    </message>
    <message>
        <source>ImageFormatConverter_Tooltip</source>
        <translation>카메라 이미지를 표시 가능한 이미지로 바꾸는 설정입니다.</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_Description</source>
        <translation>선택 항목: SetZero, Extend.</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_DisplayName</source>
        <translation>변환 불가 가장자리 처리</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_Tooltip</source>
        <translation>디모자이킹에서 이웃이 없는 바깥 픽셀을 어떻게 다룰지 정합니다.</translation>
    </message>
    <message>
        <source>MonoConversionMethod_Description</source>
        <translation>선택 항목: Truncate, Gamma.</translation>
    </message>
    <message>
        <source>MonoConversionMethod_DisplayName</source>
        <translation>흑백 변환 방식</translation>
    </message>
    <message>
        <source>MonoConversionMethod_Tooltip</source>
        <translation>다른 비트 깊이의 샘플을 8비트 샘플로 바꾸는 방식입니다.</translation>
    </message>
    <message>
        <source>OutputBitAlignment_Description</source>
        <translation>선택 항목: LsbAligned, MsbAligned.</translation>
    </message>
    <message>
        <source>OutputBitAlignment_DisplayName</source>
        <translation>출력 비트 정렬</translation>
    </message>
    <message>
        <source>OutputBitAlignment_Tooltip</source>
        <translation>16비트 출력 샘플에서 유효 비트의 위치입니다.</translation>
    </message>
    <message>
        <source>OutputOrientation_Description</source>
        <translation>선택 항목: Unchanged, TopDown, BottomUp.</translation>
    </message>
    <message>
        <source>OutputOrientation_DisplayName</source>
        <translation>출력 방향</translation>
    </message>
    <message>
        <source>OutputOrientation_Tooltip</source>
        <translation>변환된 이미지의 행 순서(그대로 또는 뒤집기)입니다.</translation>
    </message>
    <message>
        <source>OutputPaddingX_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: B)이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>OutputPaddingX_DisplayName</source>
        <translation>행 패딩</translation>
    </message>
    <message>
        <source>OutputPaddingX_Tooltip</source>
        <translation>변환된 이미지의 각 행 뒤에 덧붙이는 바이트입니다.</translation>
    </message>
    <message>
        <source>OutputPixelFormat_Description</source>
        <translation>선택 항목: Mono8, Mono16, RGB8, BGR8, RGBa8, BGRa8, RGB16.</translation>
    </message>
    <message>
        <source>OutputPixelFormat_DisplayName</source>
        <translation>출력 픽셀 형식</translation>
    </message>
    <message>
        <source>OutputPixelFormat_Tooltip</source>
        <translation>변환된 이미지의 픽셀 형식입니다.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>루트</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>카메라의 모든 범주입니다.</translation>
    </message>
</context>
<context>
    <name>Interface</name>
    <message>
        <source>DeviceAccessStatus_Description</source>
        <translation>선택 항목: Unknown, ReadWrite, ReadOnly, NoAccess, Busy, OpenReadWrite, OpenReadOnly. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_DisplayName</source>
        <translation>액세스 상태</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Tooltip</source>
        <translation>장치가 비어 있는지, 이 앱이나 다른 앱이 열었는지 나타냅니다.</translation>
    </message>
    <message>
        <source>DeviceEnumeration_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>DeviceEnumeration_DisplayName</source>
        <translation>장치 목록</translation>
    </message>
    <message>
        <source>DeviceEnumeration_Tooltip</source>
        <translation>이 인터페이스에서 찾은 장치입니다.</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceID_DisplayName</source>
        <translation>장치 ID</translation>
    </message>
    <message>
        <source>DeviceID_Tooltip</source>
        <translation>전송 계층이 장치를 나열할 때 쓰는 식별자입니다.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>모델 이름</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>카메라의 모델이며 문서 링크가 이를 따릅니다.</translation>
    </message>
    <message>
        <source>DeviceSelector_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>DeviceSelector_DisplayName</source>
        <translation>장치 선택기</translation>
    </message>
    <message>
        <source>DeviceSelector_Tooltip</source>
        <translation>정보를 표시할 이 인터페이스의 장치를 고릅니다.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>이 카메라를 다른 카메라와 구별하는 일련 번호입니다.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_DisplayName</source>
        <translation>장치 TL 주 버전</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Tooltip</source>
        <translation>카메라 전송 규격의 주 버전입니다.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_DisplayName</source>
        <translation>장치 TL 부 버전</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Tooltip</source>
        <translation>카메라 전송 규격의 부 버전입니다.</translation>
    </message>
    <message>
        <source>DeviceUpdateList_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>DeviceUpdateList_DisplayName</source>
        <translation>장치 목록 업데이트</translation>
    </message>
    <message>
        <source>DeviceUpdateList_Tooltip</source>
        <translation>이 인터페이스의 장치를 다시 찾습니다.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>공급업체 이름</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>카메라가 보고하는 제조사 이름입니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Busy_Tooltip</source>
        <translation>액세스 상태을(를) &quot;Busy&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_NoAccess_Tooltip</source>
        <translation>액세스 상태을(를) &quot;NoAccess&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadOnly_Tooltip</source>
        <translation>액세스 상태을(를) &quot;OpenReadOnly&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadWrite_Tooltip</source>
        <translation>액세스 상태을(를) &quot;OpenReadWrite&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadOnly_Tooltip</source>
        <translation>액세스 상태을(를) &quot;ReadOnly&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadWrite_Tooltip</source>
        <translation>액세스 상태을(를) &quot;ReadWrite&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Unknown_Tooltip</source>
        <translation>액세스 상태을(를) &quot;Unknown&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CameraLinkHS_Tooltip</source>
        <translation>인터페이스 유형을(를) &quot;CameraLinkHS&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CameraLink_Tooltip</source>
        <translation>인터페이스 유형을(를) &quot;CameraLink&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CoaXPress_Tooltip</source>
        <translation>인터페이스 유형을(를) &quot;CoaXPress&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_Custom_Tooltip</source>
        <translation>인터페이스 유형을(를) &quot;Custom&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_GigEVision_Tooltip</source>
        <translation>인터페이스 유형을(를) &quot;GigEVision&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_USB3Vision_Tooltip</source>
        <translation>인터페이스 유형을(를) &quot;USB3Vision&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_Description</source>
        <translation>정수 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_DisplayName</source>
        <translation>장치 IP 주소</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_Tooltip</source>
        <translation>선택한 장치의 IP 주소입니다.</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_Description</source>
        <translation>정수 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_DisplayName</source>
        <translation>장치 MAC 주소</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_Tooltip</source>
        <translation>선택한 장치의 MAC 주소입니다.</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_Description</source>
        <translation>정수 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_DisplayName</source>
        <translation>장치 서브넷 마스크</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_Tooltip</source>
        <translation>선택한 장치의 서브넷 마스크입니다.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_DisplayName</source>
        <translation>인터페이스 표시 이름</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Tooltip</source>
        <translation>인터페이스를 표시할 때 쓰는 이름입니다.</translation>
    </message>
    <message>
        <source>InterfaceID_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>InterfaceID_DisplayName</source>
        <translation>인터페이스 ID</translation>
    </message>
    <message>
        <source>InterfaceID_Tooltip</source>
        <translation>프로듀서 안에서 고유한 인터페이스 식별자입니다.</translation>
    </message>
    <message>
        <source>InterfaceInformation_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>InterfaceInformation_DisplayName</source>
        <translation>인터페이스 정보</translation>
    </message>
    <message>
        <source>InterfaceInformation_Tooltip</source>
        <translation>이 인터페이스의 정보입니다.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_DisplayName</source>
        <translation>인터페이스 TL 주 버전</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_Tooltip</source>
        <translation>인터페이스 전송 규격의 주 버전입니다.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_DisplayName</source>
        <translation>인터페이스 TL 부 버전</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_Tooltip</source>
        <translation>인터페이스 전송 규격의 부 버전입니다.</translation>
    </message>
    <message>
        <source>InterfaceType_Description</source>
        <translation>선택 항목: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>InterfaceType_DisplayName</source>
        <translation>인터페이스 유형</translation>
    </message>
    <message>
        <source>InterfaceType_Tooltip</source>
        <translation>이 인터페이스가 다루는 연결 방식입니다.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>루트</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>카메라의 모든 범주입니다.</translation>
    </message>
</context>
<context>
    <name>StreamGrabber</name>
    <message>
        <source>AnnounceAnytimeEnable_Description</source>
        <translation>스위치입니다. 선택하면 켜짐, 선택을 해제하면 꺼짐입니다.</translation>
    </message>
    <message>
        <source>AnnounceAnytimeEnable_DisplayName</source>
        <translation>언제든 버퍼 등록</translation>
    </message>
    <message>
        <source>AnnounceAnytimeEnable_Tooltip</source>
        <translation>획득 중에도 버퍼를 등록할 수 있게 합니다.</translation>
    </message>
    <message>
        <source>AutoBufferProperties_Description</source>
        <translation>스위치입니다. 선택하면 켜짐, 선택을 해제하면 꺼짐입니다.</translation>
    </message>
    <message>
        <source>AutoBufferProperties_DisplayName</source>
        <translation>자동 버퍼 속성</translation>
    </message>
    <message>
        <source>AutoBufferProperties_Tooltip</source>
        <translation>버퍼 크기와 정렬을 프로듀서가 고르게 합니다.</translation>
    </message>
    <message>
        <source>BufferHandlingControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>BufferHandlingControl_DisplayName</source>
        <translation>버퍼 처리 제어</translation>
    </message>
    <message>
        <source>BufferHandlingControl_Tooltip</source>
        <translation>프로듀서 안 이미지 스트림 버퍼의 설정입니다.</translation>
    </message>
    <message>
        <source>BufferHandling_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>BufferHandling_DisplayName</source>
        <translation>버퍼 처리</translation>
    </message>
    <message>
        <source>BufferHandling_Tooltip</source>
        <translation>이미지 스트림이 쓰는 버퍼의 수와 크기입니다.</translation>
    </message>
    <message>
        <source>EmulationControl_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>EmulationControl_DisplayName</source>
        <translation>에뮬레이션 제어</translation>
    </message>
    <message>
        <source>EmulationControl_Tooltip</source>
        <translation>에뮬레이션 카메라에만 있는 설정입니다.</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_DisplayName</source>
        <translation>에뮬레이션 누락 프레임</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_Tooltip</source>
        <translation>에뮬레이션: 호스트가 놓치는 프레임의 천분율입니다.</translation>
    </message>
    <message>
        <source>EmulationResynchronize_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>EmulationResynchronize_DisplayName</source>
        <translation>에뮬레이션 재동기화</translation>
    </message>
    <message>
        <source>EmulationResynchronize_Tooltip</source>
        <translation>에뮬레이션: 호스트가 이미지 스트림을 한 번 다시 동기화합니다.</translation>
    </message>
    <message>
        <source>EnableResend_Description</source>
        <translation>스위치입니다. 선택하면 켜짐, 선택을 해제하면 꺼짐입니다.</translation>
    </message>
    <message>
        <source>EnableResend_DisplayName</source>
        <translation>재전송 요청</translation>
    </message>
    <message>
        <source>EnableResend_Tooltip</source>
        <translation>카메라가 재전송할 수 있으면 잃어버린 패킷을 다시 요청합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamBufferHandlingMode_OldestFirst_Tooltip</source>
        <translation>버퍼 처리 모드을(를) &quot;OldestFirst&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CameraLinkHS_Tooltip</source>
        <translation>스트림 유형을(를) &quot;CameraLinkHS&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CameraLink_Tooltip</source>
        <translation>스트림 유형을(를) &quot;CameraLink&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CoaXPress_Tooltip</source>
        <translation>스트림 유형을(를) &quot;CoaXPress&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_Custom_Tooltip</source>
        <translation>스트림 유형을(를) &quot;Custom&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_GigEVision_Tooltip</source>
        <translation>스트림 유형을(를) &quot;GigEVision&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_USB3Vision_Tooltip</source>
        <translation>스트림 유형을(를) &quot;USB3Vision&quot;(으)로 설정합니다.</translation>
    </message>
    <message>
        <source>MaxBufferSize_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>MaxBufferSize_DisplayName</source>
        <translation>최대 버퍼 크기</translation>
    </message>
    <message>
        <source>MaxBufferSize_Tooltip</source>
        <translation>이미지 스트림이 받아들이는 가장 큰 버퍼 크기입니다.</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Description</source>
        <translation>정수 값입니다.</translation>
    </message>
    <message>
        <source>MaxNumBuffer_DisplayName</source>
        <translation>최대 버퍼 수</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Tooltip</source>
        <translation>스트림이 들어오는 이미지를 위해 준비하는 버퍼 수입니다.</translation>
    </message>
    <message>
        <source>MaxTransferSize_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: B)이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>MaxTransferSize_DisplayName</source>
        <translation>최대 전송 크기</translation>
    </message>
    <message>
        <source>MaxTransferSize_Tooltip</source>
        <translation>한 번의 USB 데이터 전송의 최대 크기입니다.</translation>
    </message>
    <message>
        <source>PacketTimeout_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: ms)이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>PacketTimeout_DisplayName</source>
        <translation>패킷 시간 제한</translation>
    </message>
    <message>
        <source>PacketTimeout_Tooltip</source>
        <translation>이 시간 동안 아무것도 받지 못한 버퍼는 닫힙니다.</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>PayloadSize_DisplayName</source>
        <translation>페이로드 크기</translation>
    </message>
    <message>
        <source>PayloadSize_Tooltip</source>
        <translation>현재 설정에서 이미지 한 장에 필요한 버퍼의 바이트 수입니다.</translation>
    </message>
    <message>
        <source>ProbePacketSize_Description</source>
        <translation>명령입니다. 실행하면 즉시 동작이 시작되며 값은 없습니다.</translation>
    </message>
    <message>
        <source>ProbePacketSize_DisplayName</source>
        <translation>패킷 크기 탐색</translation>
    </message>
    <message>
        <source>ProbePacketSize_Tooltip</source>
        <translation>네트워크가 전달할 수 있는 가장 큰 패킷 크기를 찾아 설정합니다.</translation>
    </message>
    <message>
        <source>ResendTimeout_Description</source>
        <translation>{min}부터 {max}까지의 정수(단위: ms)이며 증분은 {inc}입니다.</translation>
    </message>
    <message>
        <source>ResendTimeout_DisplayName</source>
        <translation>재전송 시간 제한</translation>
    </message>
    <message>
        <source>ResendTimeout_Tooltip</source>
        <translation>다시 요청하거나 버퍼를 포기하기 전에 재전송 패킷을 기다리는 시간입니다.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>루트</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>카메라의 모든 범주입니다.</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_DisplayName</source>
        <translation>버퍼 부족 수</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_Tooltip</source>
        <translation>준비된 버퍼가 없어 버려진 프레임 수입니다.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_DisplayName</source>
        <translation>실패 버퍼 수</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_Tooltip</source>
        <translation>불완전한 경우처럼 오류와 함께 도착한 버퍼 수입니다.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_DisplayName</source>
        <translation>실패 패킷 수</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_Tooltip</source>
        <translation>불완전하게 전달된 버퍼에서 빠진 패킷 수입니다.</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_DisplayName</source>
        <translation>잘못된 패킷 수</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_Tooltip</source>
        <translation>버려진 잘못되었거나 다른 곳의 스트림 패킷 수입니다.</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_DisplayName</source>
        <translation>누락 프레임 수</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_Tooltip</source>
        <translation>패킷이 하나도 도착하지 않은 프레임 수입니다.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_DisplayName</source>
        <translation>재전송 패킷 수</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_Tooltip</source>
        <translation>다시 요청한 패킷 수입니다.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_DisplayName</source>
        <translation>재전송 요청 수</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_Tooltip</source>
        <translation>잃어버린 패킷에 대해 보낸 요청 수입니다.</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_DisplayName</source>
        <translation>재동기화 횟수</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_Tooltip</source>
        <translation>카메라 프레임 카운터가 다시 시작된 횟수입니다.</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_DisplayName</source>
        <translation>총 버퍼 수</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Tooltip</source>
        <translation>스트림을 연 이후 전달된 버퍼 수입니다.</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_DisplayName</source>
        <translation>총 패킷 수</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_Tooltip</source>
        <translation>받아들인 스트림 패킷 수입니다.</translation>
    </message>
    <message>
        <source>Statistics_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>Statistics_DisplayName</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Statistics_Tooltip</source>
        <translation>스트림을 연 이후의 카운터입니다.</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_DisplayName</source>
        <translation>최소 등록 버퍼 수</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_Tooltip</source>
        <translation>시작 전에 등록해야 하는 최소 버퍼 수입니다.</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_DisplayName</source>
        <translation>등록된 버퍼 수</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_Tooltip</source>
        <translation>등록된 버퍼 수입니다.</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_DisplayName</source>
        <translation>버퍼 정렬</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_Tooltip</source>
        <translation>메모리에서 버퍼 시작 위치의 정렬(바이트)입니다.</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_Description</source>
        <translation>선택 항목: OldestFirst. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_DisplayName</source>
        <translation>버퍼 처리 모드</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_Tooltip</source>
        <translation>채워진 버퍼를 전달하는 순서입니다.</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_DisplayName</source>
        <translation>전달 프레임 수</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_Tooltip</source>
        <translation>마지막 시작 이후 전달한 프레임 수입니다.</translation>
    </message>
    <message>
        <source>StreamID_Description</source>
        <translation>문자열 값입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>StreamID_DisplayName</source>
        <translation>스트림 ID</translation>
    </message>
    <message>
        <source>StreamID_Tooltip</source>
        <translation>이 장치에서 고유한 이미지 스트림 식별자입니다.</translation>
    </message>
    <message>
        <source>StreamInformation_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>StreamInformation_DisplayName</source>
        <translation>스트림 정보</translation>
    </message>
    <message>
        <source>StreamInformation_Tooltip</source>
        <translation>장치 이미지 스트림에 관한 정보입니다.</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_DisplayName</source>
        <translation>입력 버퍼 수</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_Tooltip</source>
        <translation>이미지 데이터를 기다리는 버퍼 수입니다.</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_Description</source>
        <translation>스위치입니다. 선택하면 켜짐, 선택을 해제하면 꺼짐입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_DisplayName</source>
        <translation>획득 중</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_Tooltip</source>
        <translation>프로듀서에서 획득이 진행 중인지 나타냅니다.</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_DisplayName</source>
        <translation>손실 프레임 수</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_Tooltip</source>
        <translation>준비된 버퍼가 없어 잃어버린 프레임 수입니다.</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_DisplayName</source>
        <translation>출력 버퍼 수</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_Tooltip</source>
        <translation>가져가기를 기다리는 채워진 버퍼 수입니다.</translation>
    </message>
    <message>
        <source>StreamParameters_Description</source>
        <translation>기능 트리에서 관련 기능을 묶는 범주입니다.</translation>
    </message>
    <message>
        <source>StreamParameters_DisplayName</source>
        <translation>스트림 매개변수</translation>
    </message>
    <message>
        <source>StreamParameters_Tooltip</source>
        <translation>컴퓨터가 이미지 스트림을 받는 방식의 설정입니다.</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_Description</source>
        <translation>{min}부터 {max}까지의 정수이며 증분은 {inc}입니다. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_DisplayName</source>
        <translation>시작 프레임 수</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_Tooltip</source>
        <translation>프로듀서가 받기 시작한 프레임 수입니다.</translation>
    </message>
    <message>
        <source>StreamType_Description</source>
        <translation>선택 항목: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>StreamType_DisplayName</source>
        <translation>스트림 유형</translation>
    </message>
    <message>
        <source>StreamType_Tooltip</source>
        <translation>이미지 스트림이 도착하는 연결 방식입니다.</translation>
    </message>
</context>
</TS>
