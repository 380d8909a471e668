<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
<context>
    <name>Lumikra</name>
    <message>
        <source>türkis</source>
        <extracomment>A mixed colour&apos;s name, the same word as the caption of its circle; the result field shows it at 19 px, about 190 px wide.</extracomment>
        <translation>голубой</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>пурпурный</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>белый</translation>
    </message>
    <message>
        <source>ungültig</source>
        <translation>недопустимо</translation>
    </message>
</context>
<context>
    <name>Tflumikra</name>
    <message>
        <source>Additive Lumikra</source>
        <translation>Аддитивная Lumikra</translation>
    </message>
    <message>
        <source>Ermittlung von Mischfarben</source>
        <extracomment>The heading, 21 px: up to 280 px wide, left of the picture.</extracomment>
        <translation>Смешение цветов</translation>
    </message>
    <message>
        <source>Farbmischung</source>
        <translation>Смешение цветов</translation>
    </message>
    <message>
        <source>Wähle zwei Farben aus:</source>
        <extracomment>19 px: up to 280 px wide, left of the picture.</extracomment>
        <translation>Выбери два цвета:</translation>
    </message>
    <message>
        <source>rot</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>красный</translation>
    </message>
    <message>
        <source>grün</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>blau</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>синий</translation>
    </message>
    <message>
        <source>Mischfarbe bestimmen</source>
        <extracomment>A button 215 px wide, 19 px text on one line: about 190 px of text.</extracomment>
        <translation>Смешать цвета</translation>
    </message>
    <message>
        <source>Wähle zwei Farben aus: Alt+1 rot, Alt+2 grün, Alt+3 blau, Alt+4 gelb, Alt+5 magenta, Alt+6 türkis.</source>
        <translation>Выбери два цвета: Alt+1 красный, Alt+2 зелёный, Alt+3 синий, Alt+4 жёлтый, Alt+5 пурпурный, Alt+6 голубой.</translation>
    </message>
    <message>
        <source>Mischfarbe</source>
        <translation>Смешанный цвет</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <extracomment>A button 168 px wide, 19 px text on one line: about 145 px of text.</extracomment>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>gelb</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>magenta</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>пурпурный</translation>
    </message>
    <message>
        <source>türkis</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>голубой</translation>
    </message>
    <message>
        <source>Farbberechnung klappt so nicht exakt...</source>
        <extracomment>A note at 12 px: up to 220 px wide, to the window&apos;s right edge.</extracomment>
        <translation>На деле расчёт цвета сложнее...</translation>
    </message>
    <message>
        <source>Drei Kreise, rot oben, grün rechts unten, blau links unten. Wo sie sich überlappen, ergeben rot und grün gelb, rot und blau magenta, grün und blau türkis und alle drei in der Mitte weiß.</source>
        <extracomment>Read by screen readers, never shown. The colour words are the circles&apos; captions.</extracomment>
        <translation>Три круга: красный сверху, зелёный справа внизу, синий слева внизу. Там, где они перекрываются, красный и зелёный дают жёлтый, красный и синий пурпурный, зелёный и синий голубой, а все три в середине белый.</translation>
    </message>
</context>
<context>
    <name>diagram</name>
    <message>
        <source>rot</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>пурпурный</translation>
    </message>
    <message>
        <source>türkis</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>белый</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>geklickt</source>
        <extracomment>Replaces a circle&apos;s caption once the circle is pressed: 12 px, at most 45 px wide.</extracomment>
        <translation>нажат</translation>
    </message>
    <message>
        <source>%1 geklickt</source>
        <extracomment>Told to screen readers when a circle is pressed: %1 the circle&apos;s colour.</extracomment>
        <translation>%1 нажат</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Told to screen readers after a mix: %1 the result field&apos;s name, %2 the mixed colour.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Auswahl zurückgesetzt</source>
        <extracomment>Told to screen readers after the reset.</extracomment>
        <translation>Выбор сброшен</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Lumikra wurde beendet.</source>
        <translation>Lumikra закрыта.</translation>
    </message>
    <message>
        <source>Lumikra neu starten</source>
        <translation>Запустить Lumikra снова</translation>
    </message>
    <message>
        <source>Lumikra braucht JavaScript. Schalte es in deinem Browser ein und lade die Seite neu.</source>
        <translation>Для Lumikra нужен JavaScript. Включи его в браузере и обнови страницу.</translation>
    </message>
    <message>
        <source>Ermittlung von Mischfarben, additiv wie beim Licht: Wähle zwei Farben aus – rot, grün, blau, gelb, magenta oder türkis –, klicke auf „Mischfarbe bestimmen“ und lies den Namen der Mischfarbe.</source>
        <translation>Аддитивное смешение цветов, как у света: выбери два цвета – красный, зелёный, синий, жёлтый, пурпурный или голубой –, нажми «Смешать цвета» и прочитай название получившегося цвета.</translation>
    </message>
    <message>
        <source>Additive Farbmischung: zwei farbige Lichter mischen und die Mischfarbe benennen.</source>
        <translation>Аддитивное смешение цветов: смешай два цветных света и назови получившийся цвет.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A circle&apos;s tooltip and description: %1 its colour, %2 its key (Alt+1).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
