<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CDevicepickerWidget</name>
    <message>
        <source>Auto-Scan</source>
        <translation>自動スキャン</translation>
    </message>
    <message>
        <source>Could not locate Plugin::DeviceRoster::ICameraEnumerationService!</source>
        <translation>Plugin::DeviceRoster::ICameraEnumerationService が見つかりません！</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Show Cameras Only</source>
        <translation>カメラのみ表示</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>問題が発生しました</translation>
    </message>
</context>
<context>
    <name>Plugin::Devicepicker::Internal::CDockWidgetFactory</name>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Device GUID:	</source>
        <translation>デバイス GUID：	</translation>
    </message>
    <message>
        <source>Device Index:	</source>
        <translation>デバイス インデックス：	</translation>
    </message>
    <message>
        <source>Driver Key:	</source>
        <translation>ドライバー キー：	</translation>
    </message>
    <message>
        <source>Gateway:	</source>
        <translation>ゲートウェイ：	</translation>
    </message>
    <message>
        <source>Host IF:		</source>
        <translation>ホスト IF：	</translation>
    </message>
    <message>
        <source>IP Address:	</source>
        <translation>IP アドレス：	</translation>
    </message>
    <message>
        <source>IP Config:	</source>
        <translation>IP 構成：	</translation>
    </message>
    <message>
        <source>MAC:		</source>
        <translation>MAC：		</translation>
    </message>
    <message>
        <source>Manuf. Info:	</source>
        <translation>製造元情報：	</translation>
    </message>
    <message>
        <source>Model Name:	</source>
        <translation>モデル名：	</translation>
    </message>
    <message>
        <source>Product ID:	</source>
        <translation>製品 ID：	</translation>
    </message>
    <message>
        <source>Serial Number:	</source>
        <translation>シリアル番号：	</translation>
    </message>
    <message>
        <source>Subnet Mask:	</source>
        <translation>サブネット マスク：	</translation>
    </message>
    <message>
        <source>Transport Layer:	</source>
        <translation>トランスポート層：	</translation>
    </message>
    <message>
        <source>USB Driver:	</source>
        <translation>USB ドライバー：	</translation>
    </message>
    <message>
        <source>Vendor ID:	</source>
        <translation>ベンダー ID：	</translation>
    </message>
    <message>
        <source>Vendor:		</source>
        <translation>ベンダー：	</translation>
    </message>
    <message>
        <source>Version:		</source>
        <translation>バージョン：	</translation>
    </message>
    <message>
        <source>XML Source Ext 1:	</source>
        <translation>XML ソース拡張 1：	</translation>
    </message>
    <message>
        <source>XML Source Ext 2:	</source>
        <translation>XML ソース拡張 2：	</translation>
    </message>
    <message>
        <source>XML Source Ext 3:	</source>
        <translation>XML ソース拡張 3：	</translation>
    </message>
    <message>
        <source>XML Source Ext 4:	</source>
        <translation>XML ソース拡張 4：	</translation>
    </message>
    <message>
        <source>XML Source Ext 5:	</source>
        <translation>XML ソース拡張 5：	</translation>
    </message>
    <message>
        <source>XML Source Ext 6:	</source>
        <translation>XML ソース拡張 6：	</translation>
    </message>
    <message>
        <source>XML Source Ext 7:	</source>
        <translation>XML ソース拡張 7：	</translation>
    </message>
    <message>
        <source>XML Source Ext 8:	</source>
        <translation>XML ソース拡張 8：	</translation>
    </message>
    <message>
        <source>XML Source:	</source>
        <translation>XML ソース：	</translation>
    </message>
</context>
</TS>
