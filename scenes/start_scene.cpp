namespace scenes {}
