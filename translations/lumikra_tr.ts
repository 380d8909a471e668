<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="de">
<context>
    <name>Lumikra</name>
    <message>
        <source>türkis</source>
        <extracomment>A mixed colour&apos;s name, the same word as the caption of its circle; the result field shows it at 19 px, about 190 px wide.</extracomment>
        <translation>camgöbeği</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>macenta</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>sarı</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>beyaz</translation>
    </message>
    <message>
        <source>ungültig</source>
        <translation>geçersiz</translation>
    </message>
</context>
<context>
    <name>Tflumikra</name>
    <message>
        <source>Additive Lumikra</source>
        <translation>Toplamsal Lumikra</translation>
    </message>
    <message>
        <source>Ermittlung von Mischfarben</source>
        <extracomment>The heading, 21 px: up to 280 px wide, left of the picture.</extracomment>
        <translation>Renk karışımı</translation>
    </message>
    <message>
        <source>Farbmischung</source>
        <translation>Renk karışımı</translation>
    </message>
    <message>
        <source>Wähle zwei Farben aus:</source>
        <extracomment>19 px: up to 280 px wide, left of the picture.</extracomment>
        <translation>İki renk seç:</translation>
    </message>
    <message>
        <source>rot</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>kırmızı</translation>
    </message>
    <message>
        <source>grün</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>yeşil</translation>
    </message>
    <message>
        <source>blau</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>mavi</translation>
    </message>
    <message>
        <source>Mischfarbe bestimmen</source>
        <extracomment>A button 215 px wide, 19 px text on one line: about 190 px of text.</extracomment>
        <translation>Karışımı bul</translation>
    </message>
    <message>
        <source>Wähle zwei Farben aus: Alt+1 rot, Alt+2 grün, Alt+3 blau, Alt+4 gelb, Alt+5 magenta, Alt+6 türkis.</source>
        <translation>İki renk seç: Alt+1 kırmızı, Alt+2 yeşil, Alt+3 mavi, Alt+4 sarı, Alt+5 macenta, Alt+6 camgöbeği.</translation>
    </message>
    <message>
        <source>Mischfarbe</source>
        <translation>Karışım rengi</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <extracomment>A button 168 px wide, 19 px text on one line: about 145 px of text.</extracomment>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>gelb</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>sarı</translation>
    </message>
    <message>
        <source>magenta</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>macenta</translation>
    </message>
    <message>
        <source>türkis</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>camgöbeği</translation>
    </message>
    <message>
        <source>Farbberechnung klappt so nicht exakt...</source>
        <extracomment>A note at 12 px: up to 220 px wide, to the window&apos;s right edge.</extracomment>
        <translation>Gerçek renk hesabı bu kadar net değil...</translation>
    </message>
    <message>
        <source>Drei Kreise, rot oben, grün rechts unten, blau links unten. Wo sie sich überlappen, ergeben rot und grün gelb, rot und blau magenta, grün und blau türkis und alle drei in der Mitte weiß.</source>
        <extracomment>Read by screen readers, never shown. The colour words are the circles&apos; captions.</extracomment>
        <translation>Üç daire: üstte kırmızı, sağ altta yeşil, sol altta mavi. Örtüştükleri yerde kırmızı ile yeşil sarı, kırmızı ile mavi macenta, yeşil ile mavi camgöbeği, ortada üçü birlikte beyaz verir.</translation>
    </message>
</context>
<context>
    <name>diagram</name>
    <message>
        <source>rot</source>
        <translation>kırmızı</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>yeşil</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>sarı</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>mavi</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>macenta</translation>
    </message>
    <message>
        <source>türkis</source>
        <translation>camgöbeği</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>beyaz</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>geklickt</source>
        <extracomment>Replaces a circle&apos;s caption once the circle is pressed: 12 px, at most 45 px wide.</extracomment>
        <translation>tıklandı</translation>
    </message>
    <message>
        <source>%1 geklickt</source>
        <extracomment>Told to screen readers when a circle is pressed: %1 the circle&apos;s colour.</extracomment>
        <translation>%1 tıklandı</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Told to screen readers after a mix: %1 the result field&apos;s name, %2 the mixed colour.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Auswahl zurückgesetzt</source>
        <extracomment>Told to screen readers after the reset.</extracomment>
        <translation>Seçim sıfırlandı</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Lumikra wurde beendet.</source>
        <translation>Lumikra kapandı.</translation>
    </message>
    <message>
        <source>Lumikra neu starten</source>
        <translation>Lumikra’yı yeniden başlat</translation>
    </message>
    <message>
        <source>Lumikra braucht JavaScript. Schalte es in deinem Browser ein und lade die Seite neu.</source>
        <translation>Lumikra için JavaScript gerekir. Tarayıcında aç ve sayfayı yeniden yükle.</translation>
    </message>
    <message>
        <source>Ermittlung von Mischfarben, additiv wie beim Licht: Wähle zwei Farben aus – rot, grün, blau, gelb, magenta oder türkis –, klicke auf „Mischfarbe bestimmen“ und lies den Namen der Mischfarbe.</source>
        <translation>Işıktaki gibi toplamsal renk karışımı: iki renk seç – kırmızı, yeşil, mavi, sarı, macenta ya da camgöbeği –, “Karışımı bul” düğmesine tıkla ve karışım renginin adını oku.</translation>
    </message>
    <message>
        <source>Additive Farbmischung: zwei farbige Lichter mischen und die Mischfarbe benennen.</source>
        <translation>Toplamsal renk karışımı: iki renkli ışığı karıştır ve karışım rengini adlandır.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A circle&apos;s tooltip and description: %1 its colour, %2 its key (Alt+1).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
