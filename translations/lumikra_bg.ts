<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="de">
<context>
    <name>Lumikra</name>
    <message>
        <source>türkis</source>
        <extracomment>A mixed colour&apos;s name, the same word as the caption of its circle; the result field shows it at 19 px, about 190 px wide.</extracomment>
        <translation>циан</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>магента</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>жълт</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>бял</translation>
    </message>
    <message>
        <source>ungültig</source>
        <translation>невалиден</translation>
    </message>
</context>
<context>
    <name>Tflumikra</name>
    <message>
        <source>Additive Lumikra</source>
        <translation>Адитивна Lumikra</translation>
    </message>
    <message>
        <source>Ermittlung von Mischfarben</source>
        <extracomment>The heading, 21 px: up to 280 px wide, left of the picture.</extracomment>
        <translation>Смесване на цветове</translation>
    </message>
    <message>
        <source>Farbmischung</source>
        <translation>Смесване на цветове</translation>
    </message>
    <message>
        <source>Wähle zwei Farben aus:</source>
        <extracomment>19 px: up to 280 px wide, left of the picture.</extracomment>
        <translation>Избери два цвята:</translation>
    </message>
    <message>
        <source>rot</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>червен</translation>
    </message>
    <message>
        <source>grün</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>зелен</translation>
    </message>
    <message>
        <source>blau</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>син</translation>
    </message>
    <message>
        <source>Mischfarbe bestimmen</source>
        <extracomment>A button 215 px wide, 19 px text on one line: about 190 px of text.</extracomment>
        <translation>Смеси цветовете</translation>
    </message>
    <message>
        <source>Wähle zwei Farben aus: Alt+1 rot, Alt+2 grün, Alt+3 blau, Alt+4 gelb, Alt+5 magenta, Alt+6 türkis.</source>
        <translation>Избери два цвята: Alt+1 червен, Alt+2 зелен, Alt+3 син, Alt+4 жълт, Alt+5 магента, Alt+6 циан.</translation>
    </message>
    <message>
        <source>Mischfarbe</source>
        <translation>Смесен цвят</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <extracomment>A button 168 px wide, 19 px text on one line: about 145 px of text.</extracomment>
        <translation>Изчисти</translation>
    </message>
    <message>
        <source>gelb</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>жълт</translation>
    </message>
    <message>
        <source>magenta</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>магента</translation>
    </message>
    <message>
        <source>türkis</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>циан</translation>
    </message>
    <message>
        <source>Farbberechnung klappt so nicht exakt...</source>
        <extracomment>A note at 12 px: up to 220 px wide, to the window&apos;s right edge.</extracomment>
        <translation>Всъщност смятането е по-сложно...</translation>
    </message>
    <message>
        <source>Drei Kreise, rot oben, grün rechts unten, blau links unten. Wo sie sich überlappen, ergeben rot und grün gelb, rot und blau magenta, grün und blau türkis und alle drei in der Mitte weiß.</source>
        <extracomment>Read by screen readers, never shown. The colour words are the circles&apos; captions.</extracomment>
        <translation>Три кръга: червен горе, зелен долу вдясно, син долу вляво. Където се застъпват, червен и зелен дават жълт, червен и син магента, зелен и син циан, а трите заедно в средата бял.</translation>
    </message>
</context>
<context>
    <name>diagram</name>
    <message>
        <source>rot</source>
        <translation>червен</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>зелен</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>жълт</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>син</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>магента</translation>
    </message>
    <message>
        <source>türkis</source>
        <translation>циан</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>бял</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>geklickt</source>
        <extracomment>Replaces a circle&apos;s caption once the circle is pressed: 12 px, at most 45 px wide.</extracomment>
        <translation>избран</translation>
    </message>
    <message>
        <source>%1 geklickt</source>
        <extracomment>Told to screen readers when a circle is pressed: %1 the circle&apos;s colour.</extracomment>
        <translation>%1 избран</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Told to screen readers after a mix: %1 the result field&apos;s name, %2 the mixed colour.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Auswahl zurückgesetzt</source>
        <extracomment>Told to screen readers after the reset.</extracomment>
        <translation>Изборът е изчистен</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Lumikra wurde beendet.</source>
        <translation>Lumikra е затворена.</translation>
    </message>
    <message>
        <source>Lumikra neu starten</source>
        <translation>Стартирай Lumikra отново</translation>
    </message>
    <message>
        <source>Lumikra braucht JavaScript. Schalte es in deinem Browser ein und lade die Seite neu.</source>
        <translation>Lumikra се нуждае от JavaScript. Включи го в браузъра си и презареди страницата.</translation>
    </message>
    <message>
        <source>Ermittlung von Mischfarben, additiv wie beim Licht: Wähle zwei Farben aus – rot, grün, blau, gelb, magenta oder türkis –, klicke auf „Mischfarbe bestimmen“ und lies den Namen der Mischfarbe.</source>
        <translation>Адитивно смесване на цветове, както при светлината: избери два цвята – червен, зелен, син, жълт, магента или циан –, натисни „Смеси цветовете“ и прочети името на получения цвят.</translation>
    </message>
    <message>
        <source>Additive Farbmischung: zwei farbige Lichter mischen und die Mischfarbe benennen.</source>
        <translation>Адитивно смесване на цветове: смеси две цветни светлини и назови получения цвят.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A circle&apos;s tooltip and description: %1 its colour, %2 its key (Alt+1).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
