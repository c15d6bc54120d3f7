function onClickText(e) {
    var target = e.target;
    while (target && !isSelectableText(target) && !isClickable(target)) {
        target = target.parentNode;
    }
    if (target && isSelectableText(target)) {
        var id = removeIdSuffixes(target.id);
        if (target.className.indexOf('selected') < 0) {
@onSelect@
        } else {
@onDeselect@
        }
    }
}
