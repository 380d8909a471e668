<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="de">
<context>
    <name>Lumikra</name>
    <message>
        <source>türkis</source>
        <extracomment>A mixed colour&apos;s name, the same word as the caption of its circle; the result field shows it at 19 px, about 190 px wide.</extracomment>
        <translation>فیروزه‌ای</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>سرخابی</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>زرد</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>سفید</translation>
    </message>
    <message>
        <source>ungültig</source>
        <translation>نامعتبر</translation>
    </message>
</context>
<context>
    <name>Tflumikra</name>
    <message>
        <source>Additive Lumikra</source>
        <translation>لومیکرا افزایشی</translation>
    </message>
    <message>
        <source>Ermittlung von Mischfarben</source>
        <extracomment>The heading, 21 px: up to 280 px wide, left of the picture.</extracomment>
        <translation>ترکیب رنگ‌ها</translation>
    </message>
    <message>
        <source>Farbmischung</source>
        <translation>ترکیب رنگ‌ها</translation>
    </message>
    <message>
        <source>Wähle zwei Farben aus:</source>
        <extracomment>19 px: up to 280 px wide, left of the picture.</extracomment>
        <translation>دو رنگ انتخاب کن:</translation>
    </message>
    <message>
        <source>rot</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>قرمز</translation>
    </message>
    <message>
        <source>grün</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>سبز</translation>
    </message>
    <message>
        <source>blau</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>آبی</translation>
    </message>
    <message>
        <source>Mischfarbe bestimmen</source>
        <extracomment>A button 215 px wide, 19 px text on one line: about 190 px of text.</extracomment>
        <translation>ترکیب کن</translation>
    </message>
    <message>
        <source>Wähle zwei Farben aus: Alt+1 rot, Alt+2 grün, Alt+3 blau, Alt+4 gelb, Alt+5 magenta, Alt+6 türkis.</source>
        <translation>دو رنگ انتخاب کن: Alt+1 قرمز، Alt+2 سبز، Alt+3 آبی، Alt+4 زرد، Alt+5 سرخابی، Alt+6 فیروزه‌ای.</translation>
    </message>
    <message>
        <source>Mischfarbe</source>
        <translation>رنگ ترکیبی</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <extracomment>A button 168 px wide, 19 px text on one line: about 145 px of text.</extracomment>
        <translation>پاک کن</translation>
    </message>
    <message>
        <source>gelb</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>زرد</translation>
    </message>
    <message>
        <source>magenta</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>سرخابی</translation>
    </message>
    <message>
        <source>türkis</source>
        <extracomment>A caption under its circle, 12 px, the same word as the mixed colour of that name: at most 45 px wide.</extracomment>
        <translation>فیروزه‌ای</translation>
    </message>
    <message>
        <source>Farbberechnung klappt so nicht exakt...</source>
        <extracomment>A note at 12 px: up to 220 px wide, to the window&apos;s right edge.</extracomment>
        <translation>محاسبه واقعی این‌قدر دقیق نیست...</translation>
    </message>
    <message>
        <source>Drei Kreise, rot oben, grün rechts unten, blau links unten. Wo sie sich überlappen, ergeben rot und grün gelb, rot und blau magenta, grün und blau türkis und alle drei in der Mitte weiß.</source>
        <extracomment>Read by screen readers, never shown. The colour words are the circles&apos; captions.</extracomment>
        <translation>سه دایره: قرمز در بالا، سبز پایین سمت راست، آبی پایین سمت چپ. جایی که روی هم می‌افتند، قرمز و سبز زرد می‌دهند، قرمز و آبی سرخابی، سبز و آبی فیروزه‌ای، و هر سه با هم در وسط سفید.</translation>
    </message>
</context>
<context>
    <name>diagram</name>
    <message>
        <source>rot</source>
        <translation>قرمز</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>سبز</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>زرد</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>آبی</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>سرخابی</translation>
    </message>
    <message>
        <source>türkis</source>
        <translation>فیروزه‌ای</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>سفید</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>geklickt</source>
        <extracomment>Replaces a circle&apos;s caption once the circle is pressed: 12 px, at most 45 px wide.</extracomment>
        <translation>کلیک شد</translation>
    </message>
    <message>
        <source>%1 geklickt</source>
        <extracomment>Told to screen readers when a circle is pressed: %1 the circle&apos;s colour.</extracomment>
        <translation>%1 کلیک شد</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Told to screen readers after a mix: %1 the result field&apos;s name, %2 the mixed colour.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Auswahl zurückgesetzt</source>
        <extracomment>Told to screen readers after the reset.</extracomment>
        <translation>انتخاب پاک شد</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Lumikra wurde beendet.</source>
        <translation>لومیکرا بسته شد.</translation>
    </message>
    <message>
        <source>Lumikra neu starten</source>
        <translation>اجرای دوباره لومیکرا</translation>
    </message>
    <message>
        <source>Lumikra braucht JavaScript. Schalte es in deinem Browser ein und lade die Seite neu.</source>
        <translation>لومیکرا به JavaScript نیاز دارد. آن را در مرورگرت روشن کن و صفحه را دوباره بارگیری کن.</translation>
    </message>
    <message>
        <source>Ermittlung von Mischfarben, additiv wie beim Licht: Wähle zwei Farben aus – rot, grün, blau, gelb, magenta oder türkis –, klicke auf „Mischfarbe bestimmen“ und lies den Namen der Mischfarbe.</source>
        <translation>ترکیب افزایشی رنگ‌ها مانند نور: دو رنگ انتخاب کن – قرمز، سبز، آبی، زرد، سرخابی یا فیروزه‌ای –، روی «ترکیب کن» کلیک کن و نام رنگ ترکیبی را بخوان.</translation>
    </message>
    <message>
        <source>Additive Farbmischung: zwei farbige Lichter mischen und die Mischfarbe benennen.</source>
        <translation>ترکیب افزایشی رنگ‌ها: دو نور رنگی را ترکیب کن و نام رنگ ترکیبی را بگو.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A circle&apos;s tooltip and description: %1 its colour, %2 its key (Alt+1).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
